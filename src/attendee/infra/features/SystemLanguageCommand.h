#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(SystemLanguageCommand, "com.kestrova.common.systemLanguage.control.SystemLanguageCommand")

} // namespace vx::attendee
