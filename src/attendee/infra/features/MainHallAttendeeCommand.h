#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_PHONE_LOCATION_COMMAND(MainHallAttendeeCommand, "com.kestrova.attendee.mainhall.control.MainHallAttendeeCommand")

} // namespace vx::attendee
