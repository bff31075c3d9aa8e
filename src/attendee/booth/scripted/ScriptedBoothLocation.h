#pragma once

namespace vx::attendee::booth {

// Puts the scripted booth background into the client: the booth mediator's
// adapter over a scripted background is made here.
void registerScriptedBooth();

} // namespace vx::attendee::booth
