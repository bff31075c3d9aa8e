#pragma once

#include "attendee/monitoring/model/interfaces/MonitoringRepositoryI.h"
#include "common/infra/model/CheckList.h"
#include "common/infra/view/components/FlatTreeArrayList.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/helper/pub/handlers/FlashClientConnectionInterfaceHandlers.h"
#include "proxy/flashproxy/features/monitoringtool/pub/handlers/MonitoringToolServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/venuestructure/pub/handlers/VenueStructureServiceInterfaceHandlers.h"

#include <optional>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy::monitoringtool {
struct MonitoringToolDetailsListWrapperFDTO;
}
namespace vx::infra {
class FlatTreeArrayList;
}

namespace vx::attendee::monitoring {

class MonitoringView;

// Builds the monitoring tree once both the venue and the counts have come,
// in either order; merges pushed counts into the rows and totals; opens a
// tapped location, the visitors' map page through the address gate and, with
// the attendee bar, the visitor list. While built it has the server push the
// venue's counts.
class MonitoringViewMediator : public infra::BaseMediator,
                               public MonitoringRepositoryI,
                               public flashproxy::venuestructure::GetVenueStructureHandlerInterface,
                               public flashproxy::monitoringtool::GetVisitorsCountPerLocationHandlerInterface,
                               public flashproxy::helper::RegisterVisibleFeatureHandlerInterface,
                               public flashproxy::helper::UnregisterVisibleFeatureHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.monitoring.view.mediators.MonitoringViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static inline const QString GET_TREE_TASK = QStringLiteral("GET_TREE_TASK");
    static inline const QString GET_MONITORING_TASK = QStringLiteral("GET_MONITORING_TASK");
    // The feature the server pushes counts for: the service's registry name after its last dot.
    static QString visibleFeatureName();

    MonitoringViewMediator(infra::EntityPK pk, MonitoringView* view, QWidget* container, bool isPopup);
    ~MonitoringViewMediator() override;

    static std::shared_ptr<MonitoringViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                          bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<MonitoringViewMediator> createUsingComponent(const infra::EntityPK& pk, MonitoringView* view,
                                                                        QWidget* container = nullptr,
                                                                        bool isPopup = false);

    MonitoringView* monitoringView() const;
    bool isBuilt() const { return _flatList != nullptr; }

    std::shared_ptr<flashproxy::monitoringtool::LocationMonitoringToolDetailsFDTO>
    getMonitoringData(const QString& locationPK) const override;

    void getVenueStructureHandleReturn(
        const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result) override;
    void getVisitorsCountPerLocationHandleReturn(
        const std::shared_ptr<flashproxy::monitoringtool::MonitoringToolDetailsListWrapperFDTO>& result) override;
    void registerVisibleFeatureHandleReturn() override {}
    void unregisterVisibleFeatureHandleReturn() override {}

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<MonitoringViewMediator>& notifications();

    bool isMainApplicationReady() const;
    infra::CheckList& checkList();
    void build();
    void writeTotals();
    void updateVisitorsCount(const platform::mvc::Notification& notification);
    void liveLocationChanged(const platform::mvc::Notification& notification);
    void selectionChanged();
    void openMap();
    void openVisitorList();
    bool hasAttendeeBar() const;
    void visibleFeature(bool registered);

    std::optional<infra::CheckList> _checkList;
    bool _started = false;
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> _tree;
    std::shared_ptr<flashproxy::monitoringtool::MonitoringToolDetailsListWrapperFDTO> _counts;
    infra::FlatTreeArrayList* _flatList = nullptr;
    std::shared_ptr<infra::TreeNode> _root;
};

} // namespace vx::attendee::monitoring
