/*
 * Asks the user service once for the attendee's own record and copies the answer into the top bar.
 * The request leaves from init, the answer comes back through getMyUserInfoHandleReturn, and only
 * then is initDone called. The settings click is wired separately in setup, so it does not wait
 * for the user data.
 */
#include "mobile/phone/attendee/mediators/PhoneLeftTopBarMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/topbar/view/TopBarAttendeeInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "mobile/phone/attendee/PhoneLeftTopBarAttendeeView.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"

namespace vx::mobile {

PhoneLeftTopBarMediator::PhoneLeftTopBarMediator(infra::EntityPK pk, attendee::topbar::TopBarAttendeeInterface* view)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view ? view->component() : nullptr)
{
}

std::shared_ptr<PhoneLeftTopBarMediator>
PhoneLeftTopBarMediator::createUsingComponent(infra::EntityPK pk, attendee::topbar::TopBarAttendeeInterface* view)
{
    return registered(construct<PhoneLeftTopBarMediator>(std::move(pk), view));
}

attendee::topbar::TopBarAttendeeInterface* PhoneLeftTopBarMediator::topBarAttendeeView() const
{
    // The bar interface is a different type from the component the base holds, so a runtime cast
    // is needed; it gives null when the component is not such a bar or none was given.
    return dynamic_cast<attendee::topbar::TopBarAttendeeInterface*>(view());
}

void PhoneLeftTopBarMediator::init(platform::ui::Event*)
{
    // Later calls end here, so the bar is filled from a single request; without a bar _asked stays
    // false and a later init can still ask.
    if (_asked || !topBarAttendeeView())
        return;
    _asked = true;
    if (const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
            infra::InfraModelProxiesNames::USER_PROXY))
        users->getMyUserInfo(infra::handlerOf<flashproxy::user::GetMyUserInfoHandlerInterface>(this));
}

void PhoneLeftTopBarMediator::getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& result)
{
    _userInfo = result;
    _avatarUrl = result ? result->avatarUrl : QString();
    if (attendee::topbar::TopBarAttendeeInterface* bar = topBarAttendeeView()) {
        bar->setUserImageUrl(addDynamicUrl(_avatarUrl));
        // Without a result or a display name, both texts are set to empty rather than left as they
        // were.
        const auto& name = result ? result->displayName : nullptr;
        bar->setUserName(name ? name->name : QString());
        bar->setUserCompnay(name ? name->company : QString());
    }
    initDone();
}

void PhoneLeftTopBarMediator::setup()
{
    if (attendee::topbar::TopBarAttendeeInterface* bar = topBarAttendeeView())
        bar->component()->addEventListener(PhoneLeftTopBarAttendeeView::SETTING_PHONE_CLICK_EVENT, weak_from_this(),
                                           guarded([this](platform::ui::Event&) {
                                               sendNotification(attendee::AttendeeNotificationNames::OPEN_PHONE_SETTINGS);
                                           }));
}

} // namespace vx::mobile
