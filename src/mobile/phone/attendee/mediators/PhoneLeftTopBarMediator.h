/*
 * Declares a mediator that is its own reply handler: init sends the user request with this object
 * as the receiver, and getMyUserInfoHandleReturn stores the record and fills the bar.
 */
#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::attendee::topbar {
class TopBarAttendeeInterface;
}

namespace vx::mobile {

// Fills the phone's user bar with the attendee's picture, name and company
// once; from then on its settings button opens the settings screen.
class PhoneLeftTopBarMediator : public attendee::MainApplicationProxyUsingMediator,
                                public flashproxy::user::GetMyUserInfoHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.phone.attendee.mediators.PhoneLeftTopBarMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    PhoneLeftTopBarMediator(infra::EntityPK pk, attendee::topbar::TopBarAttendeeInterface* view);

    static std::shared_ptr<PhoneLeftTopBarMediator> createUsingComponent(infra::EntityPK pk,
                                                                         attendee::topbar::TopBarAttendeeInterface* view);
    attendee::topbar::TopBarAttendeeInterface* topBarAttendeeView() const;
    // Null until the service has answered, and also after an answer without a record.
    const std::shared_ptr<flashproxy::user::UserInfoFDTO>& userInfo() const { return _userInfo; }

    void getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& result) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    // Both access levels share one setup, so the settings button works the same for either.
    void setupPrivileged() override { setup(); }
    void setupUnprivileged() override { setup(); }

private:
    void setup();

    std::shared_ptr<flashproxy::user::UserInfoFDTO> _userInfo;
    QString _avatarUrl;
    // Set before the request goes out, so an init that runs while the answer is pending does not
    // ask again.
    bool _asked = false;
};

} // namespace vx::mobile
