#pragma once

#include "attendee/networking/model/interfaces/LinkedInProxyI.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "common/profile/view/components/ProfileView.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

#include <QList>
#include <optional>

namespace vx::flashproxy::user {
struct FieldValueFDTO;
}

namespace vx::common::profile {

// The rows of a details grid and the typical row it is sized by.
struct DetailsGridRows {
    QList<ProfileAttendeeData> rows;
    std::optional<ProfileAttendeeData> typical; // none without rows
    int requestedRowCount = -1;                 // -1: the grid keeps its height and scrolls
};

// Fields in, rows out: each field's label with a colon and its value; the
// typical row from the longest label and value, cut or filled with "x" so
// that label and value together stay within 35 + 55 characters; with at
// most six fields the grid asks for one row more than it has.
DetailsGridRows detailsGridRowsOf(const QList<std::shared_ptr<flashproxy::user::FieldValueFDTO>>& fields);

// A user's business card: the view in its card state with the header and
// the card's fields. Its close button and the re-centring on a resize of the
// grid are attached once the card is filled.
class BusinessCardViewMediator : public infra::BaseMediator, public flashproxy::user::GetUserProfileHandlerInterface {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::BUSINESS_CARD_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int MAX_CHARS_IN_NAME = 35;
    static constexpr int MAX_CHARS_IN_VALUE = 55;
    static constexpr int MAX_ROWS_IN_DATAGRID = 6;

    // The card of the user of the session.
    static std::shared_ptr<BusinessCardViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                            bool isPopup = false, const UserSessionPtr& session = nullptr);
    static std::shared_ptr<BusinessCardViewMediator> createUsingComponent(const infra::EntityPK& pk, ProfileView* view,
                                                                          QWidget* container, bool isPopup,
                                                                          const UserSessionPtr& session);

    BusinessCardViewMediator(infra::EntityPK pk, ProfileView* view, QWidget* container, bool isPopup,
                             UserSessionPtr session, const QString& name = NAME);

    ProfileView* profileView() const;
    const UserProfilePtr& userProfile() const { return _userProfile; }
    const UserSessionPtr& userSession() const { return _userSession; }

    void getUserProfileHandleReturn(const std::shared_ptr<flashproxy::user::UserProfileFDTO>& profile) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupCommon(); }
    void setupUnprivileged() override { setupCommon(); }

    void setNameTitleAndImage();
    // Hides the details group when there are no fields.
    QList<ProfileAttendeeData> setWindowDataGrid(const QList<std::shared_ptr<flashproxy::user::FieldValueFDTO>>& fields);
    void centerWindow();
    void setupCommon();
    void closeBtnClicked();
    void requestProfile();
    // An answer without a profile (the server has none of this user): the
    // window closes and says so, rather than stay open and empty. True then.
    bool closeWithoutProfile(const UserProfilePtr& profile);

    UserSessionPtr _userSession;
    UserProfilePtr _userProfile;
    bool _commonAttached = false;
};

// Another user's profile, or the attendee's own as the settings' preview:
// header, online state, details, files on the reverse side, contact rows,
// chat, LinkedIn, the business-card button and, for organisers, blocking.
class ProfileViewMediator : public BusinessCardViewMediator,
                            public flashproxy::files::ViewFileHandlerInterface,
                            public attendee::networking::GetLinkedInProfileHandlerI,
                            public attendee::networking::GetLinkedInConnectionsHandlerI {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::PROFILE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using Payload = std::shared_ptr<ShowProfileViewNotificationPayload>;

    static std::shared_ptr<ProfileViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                       bool isPopup = false, const Payload& payload = nullptr);
    static std::shared_ptr<ProfileViewMediator> createUsingComponent(const infra::EntityPK& pk, ProfileView* view,
                                                                     QWidget* container, bool isPopup,
                                                                     const Payload& payload);

    ProfileViewMediator(infra::EntityPK pk, ProfileView* view, QWidget* container, bool isPopup,
                        std::shared_ptr<ShowProfileViewNotificationPayload> payload);

    const QString& linkedInUrl() const { return _linkedInUrl; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getUserProfileHandleReturn(const std::shared_ptr<flashproxy::user::UserProfileFDTO>& profile) override;
    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& link) override;
    void getLinkedInProfileHandleReturn(const attendee::networking::LinkedInPersonPtr& person) override;
    void getLinkedInProfileError() override {}
    void getLinkedInConnectionsHandleReturn(const QList<attendee::networking::LinkedInPersonPtr>&) override {}
    void getLinkedInConnectionsError() override {}

    // Organisers, venue owners, service providers, and producers in the webcasting tool.
    bool mayBlock() const;
    // The common rule, or a speaker in the webcasting tool.
    bool isProfilePrivileged() const;
    QString fullName() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    QList<std::shared_ptr<flashproxy::user::UserCommunicationOptionFDTO>> setCommunicationMenu();
    QList<std::shared_ptr<attendee::FileWrapperData>> setFilesList();
    bool isLinkedInMember() const;
    std::shared_ptr<attendee::networking::LinkedInProxyI> linkedIn() const;
    void attachControls(bool privileged);
    void blockClicked();
    void openFile(const std::shared_ptr<flashproxy::files::FileFDTO>& file);
    QString shownUserPk() const;
    // Each name the window answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<ProfileViewMediator>& notifications();
    void blockAnswered(const QString& userPk, bool blocked);
    void contactRemoved(const QString& userPk);

    EventInfoPtr _eventInfo;
    bool _isNameWidthChanged = false;
    QString _linkedInUrl;
    bool _hasFiles = false;
};

} // namespace vx::common::profile
