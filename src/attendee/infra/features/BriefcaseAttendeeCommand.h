#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(BriefcaseAttendeeCommand, "com.kestrova.attendee.briefcase.control.BriefcaseAttendeeCommand")

} // namespace vx::attendee
