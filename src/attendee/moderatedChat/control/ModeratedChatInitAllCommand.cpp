#include "attendee/moderatedChat/control/ModeratedChatInitAllCommand.h"

#include "attendee/moderatedChat/control/ModeratedChatAttendeeCommand.h"
#include "attendee/webcast/office/control/OfficeCommand.h"

namespace vx::attendee::moderatedChat {

void ModeratedChatInitAllCommand::initializeMacroCommand()
{
    addSubCommand(platform::mvc::CommandClass::of<ModeratedChatAttendeeCommand>());
    addSubCommand(platform::mvc::CommandClass::of<webcast::OfficeCommand>());
}

} // namespace vx::attendee::moderatedChat
