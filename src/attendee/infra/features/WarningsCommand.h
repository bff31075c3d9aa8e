#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(WarningsCommand, "com.kestrova.common.warnings.control.WarningsCommand")

} // namespace vx::attendee
