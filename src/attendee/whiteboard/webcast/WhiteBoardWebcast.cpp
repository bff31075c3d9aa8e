#include "attendee/whiteboard/webcast/WhiteBoardWebcast.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "attendee/whiteboard/control/WhiteBoardAttendeeCommand.h"

namespace vx::attendee::whiteboard {

void registerWhiteBoardAttendee(platform::mvc::ClientContext&)
{
    using webcast::KestrovaWebcastInitAllCommand;
    KestrovaWebcastInitAllCommand::setSubCommand(KestrovaWebcastInitAllCommand::WhiteBoardAttendee,
                                                 platform::mvc::CommandClass::of<WhiteBoardAttendeeCommand>());
}

} // namespace vx::attendee::whiteboard
