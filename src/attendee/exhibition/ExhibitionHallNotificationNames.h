#pragma once

#include <QString>

#define VX_EXHIBITION_HALL_POSTFIX "_com.kestrova.attendee.exhibition.ExhibitionHallNotificationNames"

namespace vx::attendee::exhibition {

// Internal names; they never leave the client.
class ExhibitionHallNotificationNames {
public:
    // Body: the module (QWidget*).
    static inline const QString START_UP = QStringLiteral("start_up" VX_EXHIBITION_HALL_POSTFIX);
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_EXHIBITION_HALL_POSTFIX);
    // Body: the hall links (ExhibitorsListData).
    static inline const QString SHOW_EXHIBITORS_LIST = QStringLiteral("show_exhibitors_list" VX_EXHIBITION_HALL_POSTFIX);
};

} // namespace vx::attendee::exhibition
