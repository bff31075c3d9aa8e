#include "attendee/mainhall/control/MainHallFullyCustomizedAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/mainhall/MainHallNotificationNames.h"
#include "attendee/mainhall/view/MainHallFullyCustomizedModule.h"
#include "attendee/mainhall/view/mediators/MainHallFullyCustomizedMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"

namespace vx::attendee::mainhall {

using platform::mvc::Notification;

void MainHallFullyCustomizedAttendeeCommand::execute(const Notification& notification)
{
    using Self = MainHallFullyCustomizedAttendeeCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(MainHallNotificationNames::START_UP,
                [](Self& self) {
                    // The file a resource link names is asked for through this stub.
                    if (!self.facade()->hasProxy(infra::InfraModelProxiesNames::FILES_PROXY))
                        self.facade()->registerProxy(std::make_shared<flashproxy::files::FileServiceProxy>());
                })
            .on(MainHallNotificationNames::REGISTER_MEDIATORS,
                [](Self& self, QWidget* view) {
                    auto* module = qobject_cast<MainHallFullyCustomizedModule*>(view);
                    if (module)
                        MainHallFullyCustomizedMediator::createUsingComponent(infra::EntityPK(self.globalPK()), module);
                })
            .on(MainHallNotificationNames::UNREGISTER, [](Self& self) { self.unregister(); })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void MainHallFullyCustomizedAttendeeCommand::unregister()
{
    facade()->removeMediator(AttendeeMediatorNames::MAINHALL_FULLY_CUSTOMIZED_MODULE_MEDIATOR + globalPK());
}

} // namespace vx::attendee::mainhall
