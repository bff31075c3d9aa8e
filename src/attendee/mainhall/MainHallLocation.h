#pragma once

namespace vx::attendee::mainhall {

// Puts the main hall into the client: the tablet module under the name the
// navigation asks for, and the feature command in place of its stand-in.
void registerMainHall();

} // namespace vx::attendee::mainhall
