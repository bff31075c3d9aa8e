#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Layout.h"

#include <QFont>
#include <QSize>

namespace vx::mobile {

// The sizes of the phone's webcast screen; already scaled.
struct PhoneWebcastStyle {
    platform::ui::Box menu; // the strip over the media: menu button, webcast name or picture
    QSize menuButton;
    QFont webcastNameFont; // the webcast's name beside the menu button
    int mobileImageHeight = 0;
    int subtitleRoom = 0; // around the two subtitle lines
    int controlBarHeight = 0;
    int subsBottom = 0; // the subtitles' distance from the bottom of the media
    QSize switchButton;
    int notificationSize = 0; // the new-slide notice
    int cornerInset = 0; // of the switch button and the notice from the media's top corners
    // The switch button's looks on the control glow: a film frame (it offers
    // the video) or a slide (it offers the slides), up and pressed.
    platform::ui::Icon switchToVideo, switchToVideoPressed, switchToSlides, switchToSlidesPressed;
    platform::ui::Icon notification;

    static const PhoneWebcastStyle& standard();
};

} // namespace vx::mobile
