#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND_WITH_PROXIES(PersonalMapCommand, "com.kestrova.attendee.personalMap.control.PersonalMapCommand")

} // namespace vx::attendee
