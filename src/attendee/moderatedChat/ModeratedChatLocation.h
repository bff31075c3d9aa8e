#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::moderatedChat {

// Puts the moderated chat room into the client: the tablet module under the
// name the navigation asks for.
void registerModeratedChat(platform::mvc::ClientContext& context);

} // namespace vx::attendee::moderatedChat
