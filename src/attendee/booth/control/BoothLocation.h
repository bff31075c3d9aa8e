#pragma once

namespace vx::attendee::booth {

// Puts the template booth into the client: its module under the name the
// navigation asks for on a booth whose design is not fully customised.
void registerBooth();

} // namespace vx::attendee::booth
