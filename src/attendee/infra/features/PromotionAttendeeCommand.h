#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(PromotionAttendeeCommand, "com.kestrova.attendee.promotion.control.PromotionAttendeeCommand")

} // namespace vx::attendee
