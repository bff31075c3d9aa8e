/*
 * Registers two modules under one location type, told apart by the key's variant, and declares a
 * command limited to phones.
 */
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
    // The media wall gets no key of its own: MainHallModule shows it as one of its states, so this
    // key without a variant serves both it and the template hall.
    modules.registerModule(infra::LocationKey{flashproxy::LocationTypeConstants::MAIN_HALL},
                           infra::ModuleType::of<MainHallModule>(MainHallModule::NAME));
    // Without the variant this key would equal the one above, and two modules would claim the same
    // entry.
    modules.registerModule(
        infra::LocationKey{flashproxy::LocationTypeConstants::MAIN_HALL, infra::LocationVariant::FullyCustomized},
        infra::ModuleType::of<MainHallFullyCustomizedModule>(MainHallFullyCustomizedModule::NAME));
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<MainHallAttendeeCommand>(),
        .only = FeatureCommand::ON_PHONES,
        .screenOf = flashproxy::LocationTypeConstants::MAIN_HALL});
}

} // namespace vx::attendee::mainhall
