#pragma once

#include "common/systemlang/control/SystemLanguageCommand.h"

namespace vx::attendee {

using SystemLanguageCommand = common::systemlang::SystemLanguageCommand;

} // namespace vx::attendee
