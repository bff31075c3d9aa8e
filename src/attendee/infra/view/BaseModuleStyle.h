#pragma once

#include "platform/ui/Scale.h"

#include <QSize>

namespace vx::attendee {

// The size of every location module on a tablet, in stage pixels; a phone's
// module takes what its container gives it.
struct BaseModuleStyle {
    static constexpr QSize tabletModule = platform::ui::unscaled(QSize(2560, 1100));
};

} // namespace vx::attendee
