#pragma once

namespace vx::attendee::moderatedChat {

// Puts the moderated chat room into the client: the tablet module under the
// name the navigation asks for.
void registerModeratedChat();

} // namespace vx::attendee::moderatedChat
