/*
 * Holds the notification name by which senders ask for the monitoring popup to be opened.
 */
#pragma once

#include <QString>

namespace vx::attendee::monitoring {

class MonitoringNotificationNames {
public:
    // No body.
    static inline const QString SHOW_MONITORING_POPUP =
        QStringLiteral("show_monitoring_popup_com.kestrova.attendee.monitoring.MonitoringNotificationNames");
};

} // namespace vx::attendee::monitoring
