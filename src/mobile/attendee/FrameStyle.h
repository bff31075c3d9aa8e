#pragma once

namespace vx::mobile {

// The sizes of the phone frame and its application container; already scaled.
struct FrameStyle {
    int titleInset = 0; // of the top bar's title from both sides
    int closedHandleWidth = 0; // the strip of the closed main area by which the menu is dragged out

    static const FrameStyle& standard();
};

} // namespace vx::mobile
