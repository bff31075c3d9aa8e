#pragma once

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "common/infra/model/CheckList.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/venuestructure/pub/handlers/VenueStructureServiceInterfaceHandlers.h"

#include <QList>
#include <optional>

namespace vx::attendee::nowLive {

// Fills itself from the live-locations and venue-structure answers, in
// either order, announces when both are in, and then follows the pushed
// additions and removals. Pushes that come before both answers are kept and
// applied, in order, once both are in.
class NowLiveAttendeeProxy : public infra::BaseProxy,
                             public NowLiveAttendeeProxyI,
                             public flashproxy::exhibition::GetLiveLocationsHandlerInterface,
                             public flashproxy::venuestructure::GetVenueStructureHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.nowLive.model.NowLiveAttendeeProxy")
public:
    static inline const QString GET_VENUE_STRUCTURE_TASK = QStringLiteral("get_venue_structure_task");
    static inline const QString GET_NOW_LIVE_TASK = QStringLiteral("get_now_live_task");

    NowLiveAttendeeProxy();
    ~NowLiveAttendeeProxy() override;

    int totalNumOfLiveLocations() const override;
    platform::collections::ListCollection* liveBooths() const override { return _liveBooths.get(); }
    platform::collections::ListCollection* liveWebcasts() const override { return _liveWebcasts.get(); }
    platform::collections::ListCollection* allLiveLocations() const override { return _allLiveLocations.get(); }
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> venueStructureRootNode() const override
    {
        return _root;
    }
    void initialize() override;
    bool isInitialized() const override { return _initialized; }
    bool isFirst(const LiveLocation& record) const override;
    bool isWebcast(const LiveLocation& record) const override;
    bool isBooth(const LiveLocation& record) const override;
    bool isWebcastByType(const QString& locationType) const override;
    bool isBoothByType(const QString& locationType) const override;
    bool isLocationLive(double nodeId, const QString& locationPK, const QString& locationType) const override;
    bool isDefaultLocation(const QString& locationPK, const QString& locationType, double nodeId) const override;

    void handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                      const LiveLocation& data) override;
    void handleRemoveLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                         const LiveLocation& data) override;

    void getLiveLocationsHandleReturn(
        const std::shared_ptr<flashproxy::exhibition::LiveLocationsListFDTO>& result) override;
    void getVenueStructureHandleReturn(
        const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result) override;

    // Whether the subtree holds a node of the location key, depth first.
    bool dfsFind(const QString& locationPK,
                 const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& root) const;

    static bool areTheSameLocation(const LiveLocation& a, const LiveLocation& b);

private:
    struct Push {
        bool add = true;
        LiveLocation record;
    };

    void verifyCheckList(const QString& task);
    void applyAdd(const LiveLocation& record);
    void applyRemove(const LiveLocation& record);
    void addToList(platform::collections::ListCollection& list, const LiveLocation& record,
                   std::optional<int> index = std::nullopt);
    void removeFromList(platform::collections::ListCollection& list, const LiveLocation& record);
    static bool listHolds(const platform::collections::ListCollection& list, const QString& locationPK,
                          const QString& locationType);

    std::unique_ptr<platform::collections::ListCollection> _liveBooths;
    std::unique_ptr<platform::collections::ListCollection> _liveWebcasts;
    std::unique_ptr<platform::collections::ListCollection> _allLiveLocations;
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> _root;
    std::optional<infra::CheckList> _checkList;
    bool _initialized = false;
    QList<Push> _early;
};

} // namespace vx::attendee::nowLive
