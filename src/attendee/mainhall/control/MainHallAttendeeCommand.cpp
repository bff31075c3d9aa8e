#include "attendee/mainhall/control/MainHallAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/mainhall/MainHallNotificationNames.h"
#include "attendee/mainhall/view/MainHallModule.h"
#include "attendee/mainhall/view/mediators/MainHallMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "mobile/phone/attendee/mediators/PhoneMainHallMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QPointer>

namespace vx::attendee::mainhall {

MainHallAttendeeCommand::MainHallAttendeeCommand()
    : ModuleCommand(MainHallNotificationNames::START_UP, MainHallNotificationNames::UNREGISTER)
{
}

void MainHallAttendeeCommand::registerProxies()
{
    // The file a resource link names is asked for through this stub.
    registerProxyWhenAbsent<flashproxy::files::FileServiceProxy>(infra::InfraModelProxiesNames::FILES_PROXY);
}

void MainHallAttendeeCommand::registerMediators(QWidget* view)
{
    // On tablets the module that starts up; on phones the hall is a screen of
    // the frame for the whole run.
    if (auto* module = qobject_cast<MainHallModule*>(view)) {
        MainHallMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
        return;
    }
    auto* frame = dynamic_cast<AttendeeInterface*>(view);
    if (!frame || !platform::runtime::RunningDevice::isPhone())
        return;
    mobile::PhoneMainHallMediator::createUsingComponent(infra::EntityPK(globalPK()), frame);
}

void MainHallAttendeeCommand::unregister()
{
    facade()->removeMediator(AttendeeMediatorNames::MAINHALL_MEDIATOR + globalPK());
}

} // namespace vx::attendee::mainhall
