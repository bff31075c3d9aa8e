#pragma once

#include "common/announcements/control/AnnouncementCommand.h"

namespace vx::attendee {

using AnnouncementCommand = common::announcements::AnnouncementCommand;

} // namespace vx::attendee
