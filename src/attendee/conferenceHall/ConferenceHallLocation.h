#pragma once

namespace vx::attendee::conferenceHall {

// Puts the conference hall into the client: the tablet module under the
// name the navigation asks for, and its feature command.
void registerConferenceHall();

} // namespace vx::attendee::conferenceHall
