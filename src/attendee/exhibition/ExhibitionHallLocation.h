#pragma once

namespace vx::attendee::exhibition {

// Puts the tablet exhibition hall into the client under the module name the
// navigation asks for.
void registerExhibitionHall();

} // namespace vx::attendee::exhibition
