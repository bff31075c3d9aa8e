#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/monitoring/model/interfaces/MonitoringRepositoryI.h"
#include "attendee/personalMap/view/mediators/VenueTreeMediator.h"
#include "proxy/flashproxy/features/monitoringtool/pub/handlers/MonitoringToolServiceInterfaceHandlers.h"
#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy::monitoringtool {
struct MonitoringToolDetailsListWrapperFDTO;
}

namespace vx::attendee::monitoring {

class MonitoringView;

// Builds the monitoring tree once both the venue and the counts have come,
// in either order; merges pushed counts into the rows and totals; opens a
// tapped location, the visitors' map page through the address gate and, with
// the attendee bar, the visitor list. While built it has the server push the
// venue's counts.
class MonitoringViewMediator : public personalMap::VenueTreeMediator,
                               public MonitoringRepositoryI,
                               public flashproxy::monitoringtool::GetVisitorsCountPerLocationHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::MONITORING_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static inline const QString GET_MONITORING_TASK = QStringLiteral("GET_MONITORING_TASK");
    // The monitoring service's registry name after its last dot.
    static QString visibleFeatureName();

    MonitoringViewMediator(infra::EntityPK pk, MonitoringView* view, QWidget* container, bool isPopup);
    ~MonitoringViewMediator() override;

    static std::shared_ptr<MonitoringViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                          bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<MonitoringViewMediator> createUsingComponent(const infra::EntityPK& pk, MonitoringView* view,
                                                                        QWidget* container = nullptr,
                                                                        bool isPopup = false);

    MonitoringView* monitoringView() const;

    std::shared_ptr<flashproxy::monitoringtool::LocationMonitoringToolDetailsFDTO>
    getMonitoringData(const QString& locationPK) const override;

    void getVisitorsCountPerLocationHandleReturn(
        const std::shared_ptr<flashproxy::monitoringtool::MonitoringToolDetailsListWrapperFDTO>& result) override;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

    infra::TreeList* treeList() const override;
    void present(infra::FlatTreeArrayList* list) override;
    void built() override { writeTotals(); }
    QString visibleEntityPK() const override;
    QString visibleFeature() const override { return visibleFeatureName(); }

private:
    static const platform::mvc::NotificationTable<MonitoringViewMediator>& notifications();

    bool isMainApplicationReady() const;
    void writeTotals();
    void updateVisitorsCount(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void openMap();
    void openVisitorList();
    bool hasAttendeeBar() const;

    bool _started = false;
    std::shared_ptr<flashproxy::monitoringtool::MonitoringToolDetailsListWrapperFDTO> _counts;
};

} // namespace vx::attendee::monitoring
