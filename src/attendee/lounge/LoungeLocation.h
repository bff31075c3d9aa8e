#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::lounge {

// Puts the lounge into the client: the tablet module under the name the
// navigation asks for.
void registerLounge(platform::mvc::ClientContext& context);

} // namespace vx::attendee::lounge
