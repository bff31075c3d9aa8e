#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/profile/view/model/ProfileAttendeeData.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QList>
#include <QPointer>

#include <memory>

namespace vx::attendee {
struct FileWrapperData;
class ButtonAttendee;
} // namespace vx::attendee
namespace vx::flashproxy::user {
struct UserCommunicationOptionFDTO;
}
namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::collections {
class ListCollection;
class ListCollectionModel;
} // namespace vx::platform::collections
namespace vx::platform::ui {
class Button;
class ImageView;
class WidgetList;
} // namespace vx::platform::ui

namespace vx::common::profile {

class ProfileDetailsGrid;
class ProfileViewCommunicationItemRenderer;

struct ProfileViewStyle {
    int width = 0;        // the profile's faces
    int cardWidth = 0;    // the business card
    int cardMaxHeight = 0;
    int imageSize = 0;
    int statusSize = 0;
    int badgeHeight = 0;
    int blockRightOffset = 0; // the block link's right margin
    int cardGridPercent = 78;  // the business card's grid width, right-aligned
    int spaceBottom = 0;       // extra room under the personal-space face's list
    int filesHeight = 0;
    int flipHalfMs = 0;        // each half of the window's turn between the faces
    qreal flipNarrowest = 1;   // the window's scale at the edge of the turn
    QMargins padding;
    int spacing = 0;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle title;
    platform::ui::LabelStyle company;
    platform::ui::LabelStyle note;
    platform::ui::LabelStyle blockLink;
    platform::ui::LabelStyle blockedLink;
    platform::ui::Icon linkedIn;    // the LinkedIn loader, drawn as it is
    platform::ui::Icon connections; // beside the shared connections' count
    platform::ui::Icon close;
    platform::ui::Icon flip;        // turns the window to the other face
    // The degree badges of a first-, second- and third-degree connection.
    QList<platform::ui::Icon> linkedInDegrees;

    static const ProfileViewStyle& standard();
};

// A user's profile, with its personal-space face, or a business card. The
// view only shows what it is given and announces taps; its mediators decide.
class ProfileView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static constexpr const char* POSTFIX = "_com.kestrova.common.profile.view.components.ProfileView";
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString SPACE_STATE = QStringLiteral("space");
    static inline const QString BUSINESS_CARD_STATE = QStringLiteral("businessCard");
    static inline const QString BLOCK_CLICKED = QStringLiteral("blockclicked") + QLatin1String(POSTFIX);
    static inline const QString CHAT_CLICKED = QStringLiteral("chat_clicked") + QLatin1String(POSTFIX);
    static inline const QString BUSINESS_CLICKED = QStringLiteral("business_clicked") + QLatin1String(POSTFIX);
    static inline const QString PATH_ONLINE = QStringLiteral("assets/attendee/infra/icon_online.png");
    static inline const QString PATH_OFFLINE = QStringLiteral("assets/attendee/infra/icon_offline.png");

    explicit ProfileView(QWidget* parent = nullptr, const ProfileViewStyle& style = ProfileViewStyle::standard());
    const ProfileViewStyle& style() const { return _st; }
    ~ProfileView() override;

    platform::ui::Button* closeButton() const { return _closeButton; }
    QWidget* moveArea() const { return _moveArea; }
    infra::UserImageSmartLoader* profileImage() const { return _profileImage; }
    platform::ui::ImageView* statusIcon() const { return _statusIcon; }
    platform::ui::Label* nameLabel() const { return _nameLabel; }
    platform::ui::Label* titleLabel() const { return _titleLabel; }
    platform::ui::Label* companyLabel() const { return _companyLabel; }
    platform::ui::Label* blockBtn() const { return _blockBtn; }
    attendee::ButtonAttendee* chatBtn() const { return _chatBtn; }
    attendee::ButtonAttendee* businessBtn() const { return _businessBtn; }
    platform::ui::ImageView* linkedInLoader() const { return _linkedInLoader; }
    QWidget* linkedInConnectionsBox() const { return _linkedInConnectionsBox; }
    platform::ui::Label* linkedInConnectionsLabel() const { return _linkedInConnectionsLabel; }
    platform::ui::ImageView* firstLinkedIn() const { return _firstLinkedIn; }
    QWidget* detailsListGroup() const { return _detailsListGroup; }
    ProfileDetailsGrid* detailsList() const { return _detailsList; }
    platform::ui::WidgetList* filesList() const { return _filesList; }
    QWidget* communicationList() const { return _communicationList; }
    QList<ProfileViewCommunicationItemRenderer*> communicationRows() const { return _communicationRows; }
    QWidget* functionalityGroup() const { return _functionalityGroup; }
    attendee::ButtonAttendee* flipButton() const { return _flipButton; }
    QWidget* flipButtonGroup() const { return _flipButtonGroup; }

    // The contact rows; the list is hidden when empty. Ignored on the business card.
    void setCommunicationMenu(const QList<std::shared_ptr<flashproxy::user::UserCommunicationOptionFDTO>>& options);
    // The personal-space face's files, kept until that face shows.
    void setFiles(const QList<std::shared_ptr<attendee::FileWrapperData>>& files);
    const QList<std::shared_ptr<attendee::FileWrapperData>>& files() const { return _files; }
    void setUserStatus(bool online);
    bool userStatus() const { return _online; }
    // Copies name and value into the grid's typical row; the caller re-measures.
    void setTypicalItem(const std::optional<ProfileAttendeeData>& item);
    void setIsBlocked(bool blocked);
    bool isBlocked() const { return _isBlocked; }

    // Turns to the other face: "normal" to "space" and back.
    void flip();
    // The window that turns as the faces flip: the popup frame that holds the view.
    QWidget* flipTarget() const;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    // The parts of the card, in the order they are made.
    void createIdentity();
    void createLinkedInMarks();
    void createActions();
    void placeIdentity();
    void createDetails();
    void createFunctionality();
    void createFlipButton();
    void applyFace();
    void showFiles();

    const ProfileViewStyle& _st;
    QList<std::shared_ptr<attendee::FileWrapperData>> _files;
    bool _online = false;
    bool _isBlocked = false;
    platform::ui::Button* _closeButton = nullptr;
    QWidget* _moveArea = nullptr;
    infra::UserImageSmartLoader* _profileImage = nullptr;
    platform::ui::ImageView* _statusIcon = nullptr;
    platform::ui::Label* _nameLabel = nullptr;
    platform::ui::Label* _titleLabel = nullptr;
    platform::ui::Label* _companyLabel = nullptr;
    platform::ui::Label* _blockBtn = nullptr;
    attendee::ButtonAttendee* _chatBtn = nullptr;
    attendee::ButtonAttendee* _businessBtn = nullptr;
    platform::ui::ImageView* _linkedInLoader = nullptr;
    QWidget* _linkedInConnectionsBox = nullptr;
    platform::ui::Label* _linkedInConnectionsLabel = nullptr;
    platform::ui::ImageView* _firstLinkedIn = nullptr;
    QWidget* _detailsListGroup = nullptr;
    ProfileDetailsGrid* _detailsList = nullptr;
    platform::ui::WidgetList* _filesList = nullptr;
    platform::collections::ListCollection* _filesCollection = nullptr;
    platform::collections::ListCollectionModel* _filesModel = nullptr;
    QWidget* _communicationList = nullptr;
    QList<ProfileViewCommunicationItemRenderer*> _communicationRows;
    QWidget* _functionalityGroup = nullptr;
    platform::ui::Label* _spaceLabel = nullptr;
    attendee::ButtonAttendee* _flipButton = nullptr;
    QWidget* _flipButtonGroup = nullptr;
};

} // namespace vx::common::profile
