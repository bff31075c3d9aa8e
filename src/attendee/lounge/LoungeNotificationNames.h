#pragma once

#include <QString>

#define VX_LOUNGE_POSTFIX "_com.kestrova.attendee.lounge.LoungeNotificationNames"

namespace vx::attendee::lounge {

// Internal names; they never leave the client.
class LoungeNotificationNames {
public:
    // Body: the module (QWidget*).
    static inline const QString START_UP = QStringLiteral("start_up" VX_LOUNGE_POSTFIX);
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_LOUNGE_POSTFIX);
};

} // namespace vx::attendee::lounge
