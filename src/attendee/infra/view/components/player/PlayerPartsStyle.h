#pragma once

#include <QSize>

namespace vx::attendee {

// The sizes of the parts around a player: the greeting and the virtual host button; already scaled.
struct PlayerPartsStyle {
    QSize greeting;
    int greetingTop = 0; // where the open greeting stands below its parent's top
    int greetingFrame = 0; // the rim around its player
    int greetingRadius = 0;
    int greetingStroke = 0; // its light rim
    QSize virtualHostButton;

    static const PlayerPartsStyle& standard();
};

} // namespace vx::attendee
