#pragma once

namespace vx::mobile {

// The sizes of the phone frame and its application container; already scaled.
struct FrameStyle {
    int titleInset = 0; // of the top bar's title from both sides
    int closedHandleWidth = 0; // the strip of the closed main area by which the menu is dragged out
    int topBarHeight = 0;
    int warningInset = 0;     // of the warning icon from the location area's top right corner
    int hostButtonInset = 0;  // of the virtual-host button from the location area's bottom right corner

    static const FrameStyle& standard();
};

} // namespace vx::mobile
