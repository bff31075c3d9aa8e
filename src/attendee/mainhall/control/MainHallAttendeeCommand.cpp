#include "attendee/mainhall/control/MainHallAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/mainhall/MainHallNotificationNames.h"
#include "attendee/mainhall/view/MainHallModule.h"
#include "attendee/mainhall/view/mediators/MainHallMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "mobile/phone/attendee/mediators/PhoneMainHallMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QPointer>

namespace vx::attendee::mainhall {

using platform::mvc::Notification;

void MainHallAttendeeCommand::execute(const Notification& notification)
{
    using Self = MainHallAttendeeCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(MainHallNotificationNames::START_UP,
                [](Self& self, const Notification& n) {
                    self.registerProxies();
                    auto* module = qobject_cast<MainHallModule*>(n.hasBody() ? n.bodyAs<QWidget*>() : nullptr);
                    if (module)
                        MainHallMediator::createUsingComponent(infra::EntityPK(self.globalPK()), module);
                })
            .on(MainHallNotificationNames::UNREGISTER, [](Self& self) { self.unregister(); })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void MainHallAttendeeCommand::registerProxies()
{
    // The file a resource link names is asked for through this stub.
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::FILES_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::files::FileServiceProxy>());
}

void MainHallAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    // On phones the hall is a screen of the frame for the whole run.
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    if (!frame || !platform::runtime::RunningDevice::isPhone())
        return;
    mobile::PhoneMainHallMediator::createUsingComponent(infra::EntityPK(globalPK()), frame);
}

void MainHallAttendeeCommand::unregister()
{
    facade()->removeMediator(AttendeeMediatorNames::MAINHALL_MEDIATOR + globalPK());
}

} // namespace vx::attendee::mainhall
