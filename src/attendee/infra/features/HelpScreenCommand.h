#pragma once

#include "common/helpScreen/control/HelpScreenCommand.h"

namespace vx::attendee {

using HelpScreenCommand = common::helpScreen::HelpScreenCommand;

} // namespace vx::attendee
