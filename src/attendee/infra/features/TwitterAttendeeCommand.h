#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(TwitterAttendeeCommand, "com.kestrova.attendee.twitter.control.TwitterAttendeeCommand")

} // namespace vx::attendee
