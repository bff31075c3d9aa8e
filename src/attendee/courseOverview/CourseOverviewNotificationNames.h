#pragma once

#include <QString>

#define VX_COURSE_OVERVIEW_POSTFIX "_com.kestrova.attendee.courseOverview.CourseOverviewNotificationNames"

namespace vx::attendee::courseOverview {

// The course workflow's names: the course page, its popups and the course
// data command answer them; features outside the course send some of them.
class CourseOverviewNotificationNames {
public:
    // Body: the course module view.
    static inline const QString START_UP = QStringLiteral("start_up" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_COURSE_OVERVIEW_POSTFIX);
    // Body: the preliminaries text.
    static inline const QString SHOW_PRELIMINARIES = QStringLiteral("show_preliminaries" VX_COURSE_OVERVIEW_POSTFIX);
    // Body: the list of CoursePrerequisiteLinkFDTO.
    static inline const QString SHOW_PREREQUISITES = QStringLiteral("show_prerequisites" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString SHOW_ENROLLED = QStringLiteral("show_enrolled" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString SHOW_ROLE_SELECTION = QStringLiteral("show_role_selection" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString ROLE_SELECTED = QStringLiteral("role_selected" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString SHOW_CLAIM_CREDITS = QStringLiteral("show_claim_credits" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString CREDITS_CLAIMED = QStringLiteral("credits_claimed" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString SHOW_NO_CERTIFICATE_MESSAGE = QStringLiteral("show_no_certificate_message" VX_COURSE_OVERVIEW_POSTFIX);
    // Body: the message text.
    static inline const QString SHOW_EXCEPTION_ALERT = QStringLiteral("show_exception_alert" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString AGREE_AND_START_COURSE = QStringLiteral("agree_and_start_course" VX_COURSE_OVERVIEW_POSTFIX);
    // No body.
    static inline const QString START_COURSE = QStringLiteral("start_course" VX_COURSE_OVERVIEW_POSTFIX);
    // Body: the StudentCourseStateFDTO. The course data command applies it before the page reads it.
    static inline const QString COURSE_STATE_CHANGED = QStringLiteral("course_state_changed" VX_COURSE_OVERVIEW_POSTFIX);
    // Body: the finished activity's id (double). The course page opens the activity after it.
    static inline const QString GO_TO_NEXT_ACTIVITY = QStringLiteral("go_to_next_activity" VX_COURSE_OVERVIEW_POSTFIX);
    // No body: the attendee leaves the course for a location of another type.
    static inline const QString UNREGISTER_COURSE_DATA = QStringLiteral("unregister_course_data" VX_COURSE_OVERVIEW_POSTFIX);
    // Body: the DateFDTO from which the activity opens.
    static inline const QString SHOW_AVAILABLE_FROM_POPUP = QStringLiteral("show_available_from_popup" VX_COURSE_OVERVIEW_POSTFIX);
    // Body: the activity node that took a new webcast indication.
    static inline const QString WEBCAST_ACTIVITY_INDICATION_UPDATED = QStringLiteral("webcast_activity_indication_updated" VX_COURSE_OVERVIEW_POSTFIX);
};

} // namespace vx::attendee::courseOverview
