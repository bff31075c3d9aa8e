#pragma once

#include "attendee/promotion/control/PromotionAttendeeCommand.h"

namespace vx::attendee {

using PromotionAttendeeCommand = promotion::PromotionAttendeeCommand;

} // namespace vx::attendee
