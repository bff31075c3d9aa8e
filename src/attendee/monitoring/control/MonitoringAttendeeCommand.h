#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee::monitoring {

// Opens the monitoring popup, unique under the global key and dominant, on
// SHOW_MONITORING_POPUP; registers the two services it reads.
class MonitoringAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.monitoring.control.MonitoringAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}
};

} // namespace vx::attendee::monitoring
