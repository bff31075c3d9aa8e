#pragma once

#include "platform/ui/Scale.h"

namespace vx::attendee::information {

// The kiosk panel's geometry, already multiplied by the drawing factor.
struct InformationPanelConstants {
    // The resource and job centre centres its kiosk window on it.
    static constexpr int WIDTH = 775 * platform::ui::FACTOR;
    // The item popup is this high plus 3 before its button row is deducted.
    static constexpr int HEIGHT = 355 * platform::ui::FACTOR;
};

} // namespace vx::attendee::information
