#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND_WITH_PROXIES(MonitoringAttendeeCommand, "com.kestrova.attendee.monitoring.control.MonitoringAttendeeCommand")

} // namespace vx::attendee
