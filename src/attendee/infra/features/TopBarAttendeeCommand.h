#pragma once

#include "attendee/topbar/control/TopBarAttendeeCommand.h"

namespace vx::attendee {

using TopBarAttendeeCommand = topbar::TopBarAttendeeCommand;

} // namespace vx::attendee
