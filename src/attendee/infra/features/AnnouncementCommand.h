#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(AnnouncementCommand, "com.kestrova.common.announcements.control.AnnouncementCommand")

} // namespace vx::attendee
