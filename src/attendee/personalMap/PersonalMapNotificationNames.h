/*
 * Holds the notification name that opens the personal map, shared by its sender and the command
 * registration.
 */
#pragma once

#include <QString>

namespace vx::attendee::personalMap {

class PersonalMapNotificationNames {
public:
    // No body.
    static inline const QString SHOW_PERSONAL_MAP_POPUP =
        QStringLiteral("show_personal_map_popup_com.kestrova.attendee.personalMap.PersonalMapNotificationNames");
};

} // namespace vx::attendee::personalMap
