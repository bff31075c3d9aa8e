#pragma once

#include <QString>

// The connection-warning notifications; all are sent without a body.
#define VX_WARNINGS_POSTFIX "_com.kestrova.common.warnings.WarningsNotificationNames"

namespace vx::common::warnings {

class WarningsNotificationNames {
public:
    static inline const QString SHOW_MEDIUM_WARNING = QStringLiteral("show_medium_warning" VX_WARNINGS_POSTFIX);
    static inline const QString SHOW_HIGH_WARNING = QStringLiteral("show_high_warning" VX_WARNINGS_POSTFIX);
    static inline const QString REVERT_TO_MEDIUM_WARNING = QStringLiteral("revert_to_medium_warning" VX_WARNINGS_POSTFIX);
    static inline const QString OPEN_MEDIUM_WARNING_DETAILS =
        QStringLiteral("open_medium_warning_details" VX_WARNINGS_POSTFIX);
    static inline const QString OPEN_HIGH_WARNING_DETAILS =
        QStringLiteral("open_high_warning_details" VX_WARNINGS_POSTFIX);
};

} // namespace vx::common::warnings
