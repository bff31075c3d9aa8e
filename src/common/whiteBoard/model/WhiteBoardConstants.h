#pragma once

#include "platform/ui/Scale.h"

namespace vx::common::whiteBoard {

// The text sizes of the board and the font size per step of text size.
class WhiteBoardConstants {
public:
    static constexpr int SMALL = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int LARGE = 3;
    static constexpr int HUGE = 4;
    static constexpr int FACTOR = 12 / platform::ui::FACTOR;
};

} // namespace vx::common::whiteBoard
