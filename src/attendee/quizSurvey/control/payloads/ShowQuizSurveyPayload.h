#pragma once

namespace vx::attendee::quizSurvey {

// The request to take a course test or survey, sent by value: the body of
// the quiz popup's request and of the web view's quiz page.
struct ShowQuizSurveyPayload {
    ShowQuizSurveyPayload() = default;
    ShowQuizSurveyPayload(bool isQuiz, double activityId) : isQuiz(isQuiz), activityId(activityId) {}

    // True for a TEST activity, false for a SURVEY.
    bool isQuiz = false;
    // The course activity's id.
    double activityId = 0;
};

} // namespace vx::attendee::quizSurvey
