#pragma once

#include "common/support/control/SupportCommand.h"

namespace vx::attendee {

using SupportCommand = common::support::SupportCommand;

} // namespace vx::attendee
