#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::booth {

// Puts the scripted booth background into the client: the booth mediator's
// adapter over a scripted background is made here, and the movie record it
// stands on is read beside the movie.
void registerScriptedBooth(platform::mvc::ClientContext& context);

} // namespace vx::attendee::booth
