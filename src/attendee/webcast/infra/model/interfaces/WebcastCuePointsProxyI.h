#pragma once

#include <memory>

namespace vx::flashproxy {
struct FlashDTO;
}

namespace vx::attendee::webcast {

class OSMFCuePointEvent;

// Applies cue points to the webcast: from the stream or the injected timeline
// of a recording (through the video container's cue-point events), and the
// marks that the broadcast service pushes for a slides-only webcast.
// Registered under InfraModelProxiesNames::WEBCAST_CUE_POINTS_PROXY.
class WebcastCuePointsProxyI {
public:
    virtual ~WebcastCuePointsProxyI() = default;

    // A pushed timeline mark; acts only while the webcast is slides-only.
    virtual void handleCuePointNotification(const std::shared_ptr<flashproxy::FlashDTO>& mark) = 0;
    // Admits and dispatches the event's cue point; stops the event.
    virtual void handleCuePointEvent(OSMFCuePointEvent& event, bool unused = false) = 0;
};

} // namespace vx::attendee::webcast
