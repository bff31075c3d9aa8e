#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(AgendaAttendeeCommand, "com.kestrova.attendee.agenda.control.AgendaAttendeeCommand")

} // namespace vx::attendee
