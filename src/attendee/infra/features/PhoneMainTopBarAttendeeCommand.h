#pragma once

#include "mobile/phone/attendee/control/PhoneMainTopBarAttendeeCommand.h"

namespace vx::attendee {

using PhoneMainTopBarAttendeeCommand = mobile::PhoneMainTopBarAttendeeCommand;

} // namespace vx::attendee
