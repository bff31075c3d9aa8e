#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(SpeakerCommand, "com.kestrova.attendee.speakerView.control.SpeakerCommand")

} // namespace vx::attendee
