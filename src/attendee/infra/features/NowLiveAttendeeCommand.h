#pragma once

#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"

namespace vx::attendee {

using NowLiveAttendeeCommand = nowLive::NowLiveAttendeeCommand;

} // namespace vx::attendee
