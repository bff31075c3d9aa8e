#pragma once

#include <QRect>
#include <QSize>

namespace vx::attendee::mainhall {

// The sizes of the fully customised main hall; already scaled.
struct MainHallStyle {
    QSize greetingButton;
    int greetingInset = 0; // of the greeting button from the top right corner of what is shown
    // The menu panel's centre against the menu placeholder's centre, in plain pixels.
    int menuAbove = 0;
    int menuRight = 0;
    // The template hall's link panel against its link area's centre.
    int templateMenuAbove = 0;
    int templateMenuAside = 0; // to the left or the right, as the area asks

    // The jumbotron's place in the fully customised hall, in plain pixels.
    static constexpr QRect jumbotron{517, 131, 235, 132};

    static const MainHallStyle& standard();
};

} // namespace vx::attendee::mainhall
