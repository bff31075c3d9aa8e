#pragma once

#include <QString>

namespace vx::common::support {

class SupportNotificationNames {
public:
    // No body.
    static inline const QString SHOW_SUPPORT_DIALOG_WINDOW =
        QStringLiteral("show_support_dialog_window_com.kestrova.common.support.SupportNotificationNames");
};

} // namespace vx::common::support
