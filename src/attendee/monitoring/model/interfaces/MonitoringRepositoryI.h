#pragma once

#include <QString>

#include <memory>

namespace vx::flashproxy::monitoringtool {
struct LocationMonitoringToolDetailsFDTO;
}

namespace vx::attendee::monitoring {

// The counts held for the monitoring popup's rows.
class MonitoringRepositoryI {
public:
    virtual ~MonitoringRepositoryI() = default;
    // The first held entry of the location, or none.
    virtual std::shared_ptr<flashproxy::monitoringtool::LocationMonitoringToolDetailsFDTO>
    getMonitoringData(const QString& locationPK) const = 0;
};

} // namespace vx::attendee::monitoring
