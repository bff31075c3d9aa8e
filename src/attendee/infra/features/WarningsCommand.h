#pragma once

#include "common/warnings/control/WarningsCommand.h"

namespace vx::attendee {

using WarningsCommand = common::warnings::WarningsCommand;

} // namespace vx::attendee
