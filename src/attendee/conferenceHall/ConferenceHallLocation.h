#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::conferenceHall {

// Puts the conference hall into the client: the tablet module under the
// name the navigation asks for, and its feature command.
void registerConferenceHall(platform::mvc::ClientContext& context);

} // namespace vx::attendee::conferenceHall
