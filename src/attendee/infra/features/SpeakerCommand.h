#pragma once

#include "attendee/speakerView/control/SpeakerCommand.h"

namespace vx::attendee {

using SpeakerCommand = speakerView::SpeakerCommand;

} // namespace vx::attendee
