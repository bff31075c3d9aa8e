#pragma once

#include <QSize>

namespace vx::attendee::mainhall {

// The sizes of the fully customised main hall; already scaled.
struct MainHallStyle {
    QSize greetingButton;
    int greetingInset = 0; // of the greeting button from the top right corner of what is shown
    // The menu panel's centre against the menu placeholder's centre, in plain pixels.
    int menuAbove = 0;
    int menuRight = 0;

    static const MainHallStyle& standard();
};

} // namespace vx::attendee::mainhall
