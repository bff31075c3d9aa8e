#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::whiteboard {

// Puts the presenter's board into every webcast a tablet opens: the command
// joins the webcast's start-up, last; phones make the board's mediator in
// the webcast's own start-up. Apart from the whiteboard's library, which
// the webcast core holds.
void registerWhiteBoardAttendee(platform::mvc::ClientContext& context);

} // namespace vx::attendee::whiteboard
