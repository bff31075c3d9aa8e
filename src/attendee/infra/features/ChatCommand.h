#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(ChatCommand, "com.kestrova.common.chat.control.ChatCommand")

} // namespace vx::attendee
