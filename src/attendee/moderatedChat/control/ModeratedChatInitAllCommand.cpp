#include "attendee/moderatedChat/control/ModeratedChatInitAllCommand.h"

#include "attendee/moderatedChat/ModeratedChatAttendeeNotificationNames.h"
#include "attendee/moderatedChat/control/ModeratedChatAttendeeCommand.h"
#include "attendee/webcast/office/control/OfficeCommand.h"

namespace vx::attendee::moderatedChat {

namespace {

// The presenters' replies, started and ended with the room: the webcast's
// own command waits for the webcast's start-up, which the room never sends.
class RoomOfficeCommand : public webcast::OfficeCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.moderatedChat.control.RoomOfficeCommand")
public:
    RoomOfficeCommand()
        : OfficeCommand(ModeratedChatAttendeeNotificationNames::START_UP, ModeratedChatAttendeeNotificationNames::UNREGISTER)
    {
    }
};

} // namespace

void ModeratedChatInitAllCommand::initializeMacroCommand()
{
    addSubCommand(platform::mvc::CommandClass::of<ModeratedChatAttendeeCommand>());
    addSubCommand(platform::mvc::CommandClass::of<RoomOfficeCommand>());
}

} // namespace vx::attendee::moderatedChat
