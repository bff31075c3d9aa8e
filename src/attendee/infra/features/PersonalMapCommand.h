#pragma once

#include "attendee/personalMap/control/PersonalMapCommand.h"

namespace vx::attendee {

using PersonalMapCommand = personalMap::PersonalMapCommand;

} // namespace vx::attendee
