#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::mainhall {

// Puts the main hall into the client: the tablet modules (template and media
// wall, fully customised) under the names the navigation asks for, and its
// feature command.
void registerMainHall(platform::mvc::ClientContext& context);

} // namespace vx::attendee::mainhall
