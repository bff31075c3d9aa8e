#pragma once

#include <any>

namespace vx::attendee {

// The body of LOCATION_CHANGED when the location tells more of itself: its
// reference data and whether it has a greeting to play.
struct MobileLocationChangedPayload {
    std::any refData;
    bool hasGreeting = false;
};

} // namespace vx::attendee
