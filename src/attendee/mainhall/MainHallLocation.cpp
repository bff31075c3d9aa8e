#include "attendee/mainhall/MainHallLocation.h"

#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/mainhall/control/MainHallAttendeeCommand.h"
#include "attendee/mainhall/view/MainHallFullyCustomizedModule.h"
#include "attendee/mainhall/view/MainHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::mainhall {

void registerMainHall(platform::mvc::ClientContext& context)
{
    auto& modules = context.get<infra::ModuleRegistry>();
    const QString name = QStringLiteral("MainHallModule");
    modules.registerModule(name, infra::ModuleType::of<MainHallModule>(name));
    const QString customised = QStringLiteral("MainHallFullyCustomizedModule");
    modules.registerModule(customised, infra::ModuleType::of<MainHallFullyCustomizedModule>(customised));
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<MainHallAttendeeCommand>(),
        .only = FeatureCommand::ON_PHONES,
        .screenOf = flashproxy::LocationTypeConstants::MAIN_HALL});
}

} // namespace vx::attendee::mainhall
