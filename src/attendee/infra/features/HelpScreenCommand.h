#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(HelpScreenCommand, "com.kestrova.common.helpScreen.control.HelpScreenCommand")

} // namespace vx::attendee
