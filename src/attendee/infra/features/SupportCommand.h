#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(SupportCommand, "com.kestrova.common.support.control.SupportCommand")

} // namespace vx::attendee
