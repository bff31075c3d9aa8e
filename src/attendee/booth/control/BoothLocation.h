#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::booth {

// Puts the template booth into the client: its module under the name the
// navigation asks for on a booth whose design is not fully customised.
void registerBooth(platform::mvc::ClientContext& context);

} // namespace vx::attendee::booth
