#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::booth {

// Puts the fully customised booth into the client: its tablet module under
// the name the navigation asks for.
void registerBoothFullyCustomized(platform::mvc::ClientContext& context);

} // namespace vx::attendee::booth
