#pragma once

namespace vx::infra {

// Where windows stand over the application, in its pixels as drawn.
struct PopupPlacementStyle {
    int besideNetworkingBar = 5; // a window that follows the networking bar, right of where the bar begins
    int fullHeightMargin = 10;   // what a window as tall as the application leaves of its height
    int phoneTop = 30;           // a phone's popup, from the top
    int belowBarButton = 10;     // a window opened from a bar's button, under the button

    static const PopupPlacementStyle& standard()
    {
        static const PopupPlacementStyle style;
        return style;
    }
};

} // namespace vx::infra
