#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND_WITH_PROXIES(DirectoryAttendeeCommand, "com.kestrova.attendee.directory.control.DirectoryAttendeeCommand")

} // namespace vx::attendee
