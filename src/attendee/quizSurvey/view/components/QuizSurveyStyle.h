#pragma once

#include "platform/ui/Label.h"

#include <QMargins>
#include <QSize>

namespace vx::attendee::quizSurvey {

// The quiz and survey popup's sizes and texts, scaled once.
struct QuizSurveyStyle {
    QMargins padding;
    int spacing = 0;
    QSize statusIcon;     // the warning and check pictures beside the state line
    int buttonWidth = 0;
    // The window title's form name and its status run, in pixels.
    int windowTitleSize = 0;
    int statusRunSize = 0;
    platform::ui::LabelStyle formTitle;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle grade;
    platform::ui::LabelStyle required;

    static const QuizSurveyStyle& standard();
};

} // namespace vx::attendee::quizSurvey
