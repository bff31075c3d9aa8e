/*
 * Holds the strings by which the course page, its footers and the code that listens to them name
 * view states and events. States are short words compared with the current state; events carry a
 * long postfix, so that the state "begin" and the event BEGIN never compare equal.
 */
#pragma once

#include <QString>

// A macro and not a QString constant, because QStringLiteral needs a literal: the compiler joins
// the two neighbouring ones, so CONTINUE starts with "continue_com.kestrova". It is not undefined
// at the end, so it is visible wherever this header is included.
#define VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX "_com.kestrova.attendee.courseOverview.view.CourseOverviewConstants"

namespace vx::attendee::courseOverview {

// The course page's view states and the events its footers and social
// buttons raise (they bubble up to the page view).
struct CourseOverviewConstants {
    // The states of several views share this list. The page itself moves between overview,
    // activities and certificate, while others such as begin, enrolled and notEnrolled are states
    // of the details view or its footer.
    static inline const QString OVERVIEW_STATE = QStringLiteral("overview");
    static inline const QString BEGIN_STATE = QStringLiteral("begin");
    static inline const QString ACTIVITIES_STATE = QStringLiteral("activities");
    static inline const QString ENROLLED_STATE = QStringLiteral("enrolled");
    static inline const QString NOT_ENROLLED_STATE = QStringLiteral("notEnrolled");
    static inline const QString FAILED_STATE = QStringLiteral("failed");
    static inline const QString PASSED_STATE = QStringLiteral("passed");
    static inline const QString EXPIRED_STATE = QStringLiteral("expired");
    static inline const QString CERTIFICATE_STATE = QStringLiteral("certificate");
    static inline const QString CERTIFICATE_BUTTON_STATE = QStringLiteral("certificateButton");

    // Changing the postfix changes each event name below, so code must compare with these
    // constants and not with spelled-out text.
    static inline const QString CONTINUE = QStringLiteral("continue" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString BEGIN = QStringLiteral("begin" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString ENROLL = QStringLiteral("enroll" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString GET_CERTIFICATE = QStringLiteral("get_certificate" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString CLAIM_CREDITS = QStringLiteral("claim_credits" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString FACEBOOK_CLICKED = QStringLiteral("facebook_clicked" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString GOOGLE_CLICKED = QStringLiteral("google_clicked" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString LINKEDIN_CLICKED = QStringLiteral("linkedin_clicked" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString YAMMER_TWITTER_CLICKED =
        QStringLiteral("yammer_twitter_clicked" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
    static inline const QString SHOW_MULTI_CREDITS_CLICKED =
        QStringLiteral("show_multi_credits_clicked" VX_COURSE_OVERVIEW_CONSTANTS_POSTFIX);
};

} // namespace vx::attendee::courseOverview
