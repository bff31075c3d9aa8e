#include "attendee/topbar/control/TopBarAttendeeCommand.h"

#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/topbar/view/TopBarAttendeeInterface.h"
#include "attendee/topbar/view/TopBarAttendeeMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/phone/attendee/mediators/PhoneLeftTopBarMediator.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/office/impl/OfficeServiceProxy.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"

namespace vx::attendee::topbar {

using infra::InfraModelProxiesNames;

void TopBarAttendeeCommand::registerProxies()
{
    // Another feature may have registered them first; that one stays.
    if (!facade()->hasProxy(InfraModelProxiesNames::OFFICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::office::OfficeServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::EXHIBITION_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::USER_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
}

void TopBarAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    auto* bar = frame ? dynamic_cast<TopBarAttendeeInterface*>(frame->topBar()) : nullptr;
    if (!bar)
        return;
    // On phones the frame's top bar is the side menu's user bar.
    if (mobile::MobileAccessLayer::manager().isPhone())
        mobile::PhoneLeftTopBarMediator::createUsingComponent(infra::EntityPK(globalPK()), bar);
    else
        TopBarAttendeeMediator::createUsingComponent(infra::EntityPK(globalPK()), bar);
}

} // namespace vx::attendee::topbar
