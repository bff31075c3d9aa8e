#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(PhoneMainTopBarAttendeeCommand, "com.kestrova.mobile.attendee.control.PhoneMainTopBarAttendeeCommand")

} // namespace vx::attendee
