#pragma once

#include <QString>

// The web view joins its short names to its package directly, without the
// "_" and class name the rest of the client puts after them.
#define VX_MOBILE_STAGE_WEB_VIEW_POSTFIX "com.kestrova.common.mobileStageWebView"

namespace vx::common::mobileStageWebView {

// What the in-app web view panel answers.
class MobileStageWebviewNotificationNames {
public:
    // Body: QString, the absolute address of the page to show.
    static inline const QString SHOW_WEB_VIEW = QStringLiteral("SHOW_WEB_VIEW" VX_MOBILE_STAGE_WEB_VIEW_POSTFIX);
    // No body: the panel slides out.
    static inline const QString HIDE_WEB_VIEW = QStringLiteral("HIDE_WEB_VIEW" VX_MOBILE_STAGE_WEB_VIEW_POSTFIX);
    // Body: attendee::quizSurvey::ShowQuizSurveyPayload, the quiz or survey
    // to run in the platform's quiz page.
    static inline const QString SHOW_SURVEY = QStringLiteral("SHOW_SURVEY" VX_MOBILE_STAGE_WEB_VIEW_POSTFIX);
};

} // namespace vx::common::mobileStageWebView
