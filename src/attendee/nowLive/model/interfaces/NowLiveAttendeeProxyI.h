#pragma once

#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceListeners.h"

#include <QString>
#include <memory>

namespace vx::platform::collections {
class ListCollection;
}
namespace vx::flashproxy::exhibition {
struct LiveLocationFDTO;
}
namespace vx::flashproxy::venuestructure {
struct HierarchyEntryFDTO;
}

namespace vx::attendee::nowLive {

using LiveLocation = std::shared_ptr<flashproxy::exhibition::LiveLocationFDTO>;

// What is live in the venue now, and the venue tree. The three lists hold
// the same record objects (items are ObjectRef of LiveLocationFDTO) and tell
// their followers of every change; after each change the first entry of a
// changed list is announced as updated, so a row showing a count redraws.
class NowLiveAttendeeProxyI : public virtual flashproxy::exhibition::AddLiveLocationListenerInterface,
                              public virtual flashproxy::exhibition::RemoveLiveLocationListenerInterface {
public:
    ~NowLiveAttendeeProxyI() override = default;

    virtual int totalNumOfLiveLocations() const = 0;
    virtual platform::collections::ListCollection* liveBooths() const = 0;
    virtual platform::collections::ListCollection* liveWebcasts() const = 0;
    // Webcasts, then booths (booths only on tablets).
    virtual platform::collections::ListCollection* allLiveLocations() const = 0;
    // None until the venue-structure answer.
    virtual std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> venueStructureRootNode() const = 0;
    // Sends the two requests.
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    // The very object at the head of its kind's list.
    virtual bool isFirst(const LiveLocation& record) const = 0;
    virtual bool isWebcast(const LiveLocation& record) const = 0;
    virtual bool isBooth(const LiveLocation& record) const = 0;
    // By the device kind in force at each call.
    virtual bool isWebcastByType(const QString& locationType) const = 0;
    virtual bool isBoothByType(const QString& locationType) const = 0;
    // Key and type decide; the node id takes no part.
    virtual bool isLocationLive(double nodeId, const QString& locationPK, const QString& locationType) const = 0;
    virtual bool isDefaultLocation(const QString& locationPK, const QString& locationType, double nodeId) const = 0;
};

} // namespace vx::attendee::nowLive
