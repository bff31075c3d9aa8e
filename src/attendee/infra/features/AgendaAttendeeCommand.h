#pragma once

#include "attendee/agenda/control/AgendaAttendeeCommand.h"

namespace vx::attendee {

using AgendaAttendeeCommand = agenda::AgendaAttendeeCommand;

} // namespace vx::attendee
