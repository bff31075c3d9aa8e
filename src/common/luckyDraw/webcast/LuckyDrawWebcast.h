#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::common::luckyDraw {

// Puts the lucky draw into every webcast the client opens: its command joins
// the webcast's start-up, right after the webcast command, on phones and
// tablets. Apart from the overlay's library, which the webcast's main views
// below the core hold.
void registerLuckyDrawPresentation(platform::mvc::ClientContext& context);

} // namespace vx::common::luckyDraw
