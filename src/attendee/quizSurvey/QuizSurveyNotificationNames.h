#pragma once

#include <QString>

#define VX_QUIZ_SURVEY_POSTFIX "_com.kestrova.attendee.quizSurvey.QuizSurveyNotificationNames"

namespace vx::attendee::quizSurvey {

// The quiz and survey popup's names: the course page asks for the popup, the
// popup asks for its alerts; its command answers both.
class QuizSurveyNotificationNames {
public:
    // Body: a ShowQuizSurveyPayload, by value.
    static inline const QString SHOW_QUIZ_SURVEY_POPUP = QStringLiteral("show_quiz_survey_popup" VX_QUIZ_SURVEY_POSTFIX);
    // Body: the message text.
    static inline const QString SHOW_EXCEPTION_ALERT = QStringLiteral("show_exception_alert" VX_QUIZ_SURVEY_POSTFIX);
};

} // namespace vx::attendee::quizSurvey

