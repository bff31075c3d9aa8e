#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_PHONE_LOCATION_COMMAND(ResourceJobCenterAttendeeCommand, "com.kestrova.attendee.resourceJobCenter.control.ResourceJobCenterAttendeeCommand")

} // namespace vx::attendee
