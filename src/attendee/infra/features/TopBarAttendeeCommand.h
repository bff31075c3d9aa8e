#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(TopBarAttendeeCommand, "com.kestrova.attendee.topbar.control.TopBarAttendeeCommand")

} // namespace vx::attendee
