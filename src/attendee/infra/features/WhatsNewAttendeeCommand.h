#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(WhatsNewAttendeeCommand, "com.kestrova.attendee.whatsNew.control.WhatsNewAttendeeCommand")

} // namespace vx::attendee
