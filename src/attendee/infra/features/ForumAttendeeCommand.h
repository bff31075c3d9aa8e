#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(ForumAttendeeCommand, "com.kestrova.attendee.forum.control.ForumAttendeeCommand")

} // namespace vx::attendee
