#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND_WITH_PROXIES(NowLiveAttendeeCommand, "com.kestrova.attendee.nowLive.control.NowLiveAttendeeCommand")

} // namespace vx::attendee
