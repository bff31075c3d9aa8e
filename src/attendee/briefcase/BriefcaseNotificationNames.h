#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#define VX_BRIEFCASE_POSTFIX "_com.kestrova.attendee.briefcase.BriefcaseNotificationNames"

namespace vx::flashproxy::office {
struct ConversationFDTO;
}

namespace vx::attendee::briefcase {

// The body of VIEW_MESSAGE: the conversation to show and the view its popup
// belongs to (none: the popup stands alone and closes only by itself).
struct ViewMessageNotificationPayload {
    std::shared_ptr<flashproxy::office::ConversationFDTO> message;
    QPointer<QWidget> parentContainer;
};

// What the briefcase command answers; the content lists send the job ones.
class BriefcaseNotificationNames {
public:
    // No body.
    static inline const QString SHOW_BRIEFCASE_WINDOW = QStringLiteral("show_briefcase_window" VX_BRIEFCASE_POSTFIX);
    // Body: std::shared_ptr<ViewMessageNotificationPayload>.
    static inline const QString VIEW_MESSAGE = QStringLiteral("view_message" VX_BRIEFCASE_POSTFIX);
    // Body: std::shared_ptr<ShowJobViewNotificationPayload>.
    static inline const QString SHOW_JOB_VIEW = QStringLiteral("showJobView" VX_BRIEFCASE_POSTFIX);
    // Body: std::shared_ptr<JobFDTO>.
    static inline const QString ADD_JOB_TO_BRIEFCASE = QStringLiteral("addJobToBriefcase" VX_BRIEFCASE_POSTFIX);
    // Body: the removed contact's user key (QString).
    static inline const QString CONTACT_REMOVED = QStringLiteral("contactRemoved" VX_BRIEFCASE_POSTFIX);
};

} // namespace vx::attendee::briefcase
