#pragma once

#include <QString>

#define VX_MAIN_HALL_POSTFIX "_com.kestrova.attendee.mainhall.MainHallNotificationNames"

namespace vx::attendee::mainhall {

// Internal names; they never leave the client.
class MainHallNotificationNames {
public:
    // Body: the module (QWidget*); none from the fully customised module.
    static inline const QString START_UP = QStringLiteral("start_up" VX_MAIN_HALL_POSTFIX);
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_MAIN_HALL_POSTFIX);
    // Body: the fully customised module (QWidget*).
    static inline const QString REGISTER_MEDIATORS = QStringLiteral("register_mediators" VX_MAIN_HALL_POSTFIX);
};

} // namespace vx::attendee::mainhall
