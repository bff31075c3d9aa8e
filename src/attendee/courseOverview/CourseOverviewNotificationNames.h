#pragma once

#include <QString>

#define VX_COURSE_OVERVIEW_POSTFIX "_com.kestrova.attendee.courseOverview.CourseOverviewNotificationNames"

namespace vx::attendee::courseOverview {

// The course workflow's names that features outside the course page send:
// the course page and its data command answer them once they are built.
class CourseOverviewNotificationNames {
public:
    // Body: the finished activity's id (double). The course page opens the
    // activity after it.
    static inline const QString GO_TO_NEXT_ACTIVITY =
        QStringLiteral("go_to_next_activity" VX_COURSE_OVERVIEW_POSTFIX);
    // No body: the attendee leaves the course for a location of another type.
    static inline const QString UNREGISTER_COURSE_DATA =
        QStringLiteral("unregister_course_data" VX_COURSE_OVERVIEW_POSTFIX);
};

} // namespace vx::attendee::courseOverview
