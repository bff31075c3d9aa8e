#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QMargins>
#include <QSize>

namespace vx::attendee {
class ButtonAttendee;
}
namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee::networking {

struct UserSmallCardViewStyle {
    int width = 0;
    QMargins padding;
    int spacing = 0;
    int lineGap = 0;
    QSize picture;
    QSize statusIcon;
    QSize mark;
    QSize firstBadge;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle detail;
    platform::ui::LabelStyle more;
    platform::ui::Icon linkedIn;
    platform::ui::Icon first;
    platform::ui::Icon onLocation;
    platform::ui::Icon online;
    platform::ui::Icon offline;

    static const UserSmallCardViewStyle& standard();
};

// The small card of one person: the picture, the online status, name,
// title and company, the LinkedIn and first-degree marks and a chat button,
// in two rows. It shows the hand cursor: a tap anywhere opens the profile.
class UserSmallCardView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    enum class Status { None, OnLocation, Online, Offline };

    explicit UserSmallCardView(QWidget* parent = nullptr,
                               const UserSmallCardViewStyle& style = UserSmallCardViewStyle::standard());
    ~UserSmallCardView() override;

    infra::UserImageSmartLoader* profileImage() const { return _profileImage; }
    platform::ui::Label* nameLabel() const { return _nameLabel; }
    platform::ui::ImageView* onlineStatusIcon() const { return _onlineStatusIcon; }
    platform::ui::Label* titleLabel() const { return _titleLabel; }
    platform::ui::Label* companyLabel() const { return _companyLabel; }
    platform::ui::Label* moreLabel() const { return _moreLabel; }
    platform::ui::ImageView* linkedInLoader() const { return _linkedInLoader; }
    platform::ui::ImageView* firstLinkedIn() const { return _firstLinkedIn; }
    ButtonAttendee* chatBtn() const { return _chatBtn; }

    // The status picture with its tooltip; None leaves it as it is. The
    // offline and online pictures stand a few pixels lower.
    void setStatus(Status status, const QString& tooltip);
    Status status() const { return _status; }
    int statusTopOffset() const { return _statusOffset; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    const UserSmallCardViewStyle& _st;
    infra::UserImageSmartLoader* _profileImage = nullptr;
    platform::ui::Label* _nameLabel = nullptr;
    platform::ui::ImageView* _onlineStatusIcon = nullptr;
    platform::ui::Label* _titleLabel = nullptr;
    platform::ui::Label* _companyLabel = nullptr;
    platform::ui::Label* _moreLabel = nullptr;
    platform::ui::ImageView* _linkedInLoader = nullptr;
    platform::ui::ImageView* _firstLinkedIn = nullptr;
    ButtonAttendee* _chatBtn = nullptr;
    Status _status = Status::None;
    int _statusOffset = 0;
};

} // namespace vx::attendee::networking
