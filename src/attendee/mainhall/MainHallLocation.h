#pragma once

namespace vx::attendee::mainhall {

// Puts the main hall into the client: the tablet modules (template and media
// wall, fully customised) under the names the navigation asks for, and the
// feature command in place of its stand-in.
void registerMainHall();

} // namespace vx::attendee::mainhall
