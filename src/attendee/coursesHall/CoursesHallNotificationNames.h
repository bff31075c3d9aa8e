#pragma once

#include <QString>

#define VX_COURSES_HALL_POSTFIX "_com.kestrova.attendee.coursesHall.CoursesHallNotificationNames"

namespace vx::attendee::coursesHall {

// The courses hall's own names, bound while its module is on stage.
class CoursesHallNotificationNames {
public:
    // Body: the module.
    static inline const QString START_UP = QStringLiteral("start_up" VX_COURSES_HALL_POSTFIX);
    // No body.
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_COURSES_HALL_POSTFIX);
    // Body: the message text to show.
    static inline const QString SHOW_EXCEPTION_ALERT = QStringLiteral("show_exception_alert" VX_COURSES_HALL_POSTFIX);
};

} // namespace vx::attendee::coursesHall
