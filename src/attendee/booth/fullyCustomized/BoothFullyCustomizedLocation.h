#pragma once

namespace vx::attendee::booth {

// Puts the fully customised booth into the client: its tablet module under
// the name the navigation asks for.
void registerBoothFullyCustomized();

} // namespace vx::attendee::booth
