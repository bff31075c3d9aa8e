#pragma once

#include "attendee/monitoring/control/MonitoringAttendeeCommand.h"

namespace vx::attendee {

using MonitoringAttendeeCommand = monitoring::MonitoringAttendeeCommand;

} // namespace vx::attendee
