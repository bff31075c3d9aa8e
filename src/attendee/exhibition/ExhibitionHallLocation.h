#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::exhibition {

// Puts the tablet exhibition hall into the client under the module name the
// navigation asks for.
void registerExhibitionHall(platform::mvc::ClientContext& context);

} // namespace vx::attendee::exhibition
