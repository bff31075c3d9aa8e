#pragma once

namespace vx::attendee::lounge {

// Puts the lounge into the client: the tablet module under the name the
// navigation asks for.
void registerLounge();

} // namespace vx::attendee::lounge
