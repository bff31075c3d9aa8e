#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(YammerAttendeeCommand, "com.kestrova.attendee.yammer.control.YammerAttendeeCommand")

} // namespace vx::attendee
