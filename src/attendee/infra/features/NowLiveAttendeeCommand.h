#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(NowLiveAttendeeCommand, "com.kestrova.attendee.nowLive.control.NowLiveAttendeeCommand")

} // namespace vx::attendee
