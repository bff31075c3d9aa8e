#include "attendee/conferenceHall/ConferenceHallLocation.h"

#include "attendee/conferenceHall/control/ConferenceHallAttendeeCommand.h"
#include "attendee/conferenceHall/view/modules/ConferenceHallModule.h"
#include "attendee/infra/control/AttendeeInitAllCommand.h"
#include "common/infra/view/components/SmartModuleLoader.h"

namespace vx::attendee::conferenceHall {

void registerConferenceHall()
{
    const QString name = QStringLiteral("ConferenceHallModule");
    infra::ModuleRegistry::registerModule(name, infra::ModuleType::of<ConferenceHallModule>(name));
    const auto command = platform::mvc::CommandClass::of<ConferenceHallAttendeeCommand>();
    AttendeeInitAllCommand::replaceFeatureCommand(command.name(), command);
}

} // namespace vx::attendee::conferenceHall
