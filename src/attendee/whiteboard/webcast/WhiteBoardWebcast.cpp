/*
 * Hands the WhiteBoardAttendeeCommand class, not an instance, to the WebcastSubCommands object of
 * the client context, under the WhiteBoardAttendee key, so callers need no include of the command.
 */
#include "attendee/whiteboard/webcast/WhiteBoardWebcast.h"

#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/whiteboard/control/WhiteBoardAttendeeCommand.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::whiteboard {

void registerWhiteBoardAttendee(platform::mvc::ClientContext& context)
{
    using webcast::WebcastSubCommands;
    context.get<WebcastSubCommands>().set(WebcastSubCommands::WhiteBoardAttendee,
                                          platform::mvc::CommandClass::of<WhiteBoardAttendeeCommand>());
}

} // namespace vx::attendee::whiteboard
