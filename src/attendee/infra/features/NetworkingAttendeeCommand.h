#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(NetworkingAttendeeCommand, "com.kestrova.attendee.networking.control.NetworkingAttendeeCommand")

} // namespace vx::attendee
