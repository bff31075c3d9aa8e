/*
 * Ties the conference hall location type to a module and to a phone-only command, through two
 * registries taken from the client context.
 */
#include "attendee/conferenceHall/ConferenceHallLocation.h"

#include "attendee/conferenceHall/control/ConferenceHallAttendeeCommand.h"
#include "attendee/conferenceHall/view/modules/ConferenceHallModule.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::conferenceHall {

void registerConferenceHall(platform::mvc::ClientContext& context)
{
    // Keyed by location type, not by one hall's id: LOC_CONF_HALL_1 is entered with the type
    // CONFERENCE_HALL.
    context.get<infra::ModuleRegistry>().registerModule(
        infra::LocationKey{flashproxy::LocationTypeConstants::CONFERENCE_HALL},
        infra::ModuleType::of<ConferenceHallModule>(ConferenceHallModule::NAME));
    // Declared for phones only; screenOf repeats the type used as the module's key, so change both
    // together.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<ConferenceHallAttendeeCommand>(),
        .only = FeatureCommand::ON_PHONES,
        .screenOf = flashproxy::LocationTypeConstants::CONFERENCE_HALL});
}

} // namespace vx::attendee::conferenceHall
