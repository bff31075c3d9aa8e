#pragma once

#include <memory>

namespace vx::attendee {

struct BaseRefData;

// The body of LOCATION_CHANGED when the location tells more of itself: its
// template's reference data (null when it has none) and whether it has a
// greeting to play.
struct MobileLocationChangedPayload {
    std::shared_ptr<BaseRefData> refData;
    bool hasGreeting = false;
};

} // namespace vx::attendee
