#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_PHONE_LOCATION_COMMAND(ConferenceHallAttendeeCommand, "com.kestrova.attendee.conferenceHall.control.ConferenceHallAttendeeCommand")

} // namespace vx::attendee
