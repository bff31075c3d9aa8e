#pragma once

namespace vx::attendee::conferenceHall {

// Puts the conference hall into the client: the tablet module under the
// name the navigation asks for, and the feature command in place of its
// stand-in.
void registerConferenceHall();

} // namespace vx::attendee::conferenceHall
