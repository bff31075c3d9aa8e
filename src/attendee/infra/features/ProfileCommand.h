#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(ProfileCommand, "com.kestrova.common.profile.control.ProfileCommand")

} // namespace vx::attendee
