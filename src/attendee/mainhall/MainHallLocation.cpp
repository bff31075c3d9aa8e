#include "attendee/mainhall/MainHallLocation.h"

#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/mainhall/control/MainHallAttendeeCommand.h"
#include "attendee/mainhall/view/MainHallFullyCustomizedModule.h"
#include "attendee/mainhall/view/MainHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::mainhall {

void registerMainHall(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("MainHallModule");
    infra::ModuleRegistry::registerModule(name, infra::ModuleType::of<MainHallModule>(name));
    const QString customised = QStringLiteral("MainHallFullyCustomizedModule");
    infra::ModuleRegistry::registerModule(customised, infra::ModuleType::of<MainHallFullyCustomizedModule>(customised));
    context.get<FeatureCommands>().declare(platform::mvc::CommandClass::of<MainHallAttendeeCommand>());
}

} // namespace vx::attendee::mainhall
