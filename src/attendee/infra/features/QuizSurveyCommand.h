#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(QuizSurveyCommand, "com.kestrova.attendee.quizSurvey.control.QuizSurveyCommand")

} // namespace vx::attendee
