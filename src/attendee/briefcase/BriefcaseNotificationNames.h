#pragma once

#include <QString>

#define VX_BRIEFCASE_POSTFIX "_com.kestrova.attendee.briefcase.BriefcaseNotificationNames"

namespace vx::attendee::briefcase {

// What the briefcase command answers; the content lists send the job ones.
class BriefcaseNotificationNames {
public:
    static inline const QString SHOW_BRIEFCASE_WINDOW = QStringLiteral("show_briefcase_window" VX_BRIEFCASE_POSTFIX);
    static inline const QString VIEW_MESSAGE = QStringLiteral("view_message" VX_BRIEFCASE_POSTFIX);
    // Body: std::shared_ptr<ShowJobViewNotificationPayload>.
    static inline const QString SHOW_JOB_VIEW = QStringLiteral("showJobView" VX_BRIEFCASE_POSTFIX);
    // Body: std::shared_ptr<JobFDTO>.
    static inline const QString ADD_JOB_TO_BRIEFCASE = QStringLiteral("addJobToBriefcase" VX_BRIEFCASE_POSTFIX);
    // Body: the removed contact's user key (QString).
    static inline const QString CONTACT_REMOVED = QStringLiteral("contactRemoved" VX_BRIEFCASE_POSTFIX);
};

} // namespace vx::attendee::briefcase
