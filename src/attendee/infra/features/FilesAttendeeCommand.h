#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(FilesAttendeeCommand, "com.kestrova.attendee.files.control.FilesAttendeeCommand")

} // namespace vx::attendee
