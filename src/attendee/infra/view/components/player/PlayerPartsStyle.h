#pragma once

#include "platform/ui/Icon.h"

#include <QSize>

namespace vx::attendee {

// The sizes of the parts around a player: the greeting, the virtual host button
// and the sliders; already scaled.
struct PlayerPartsStyle {
    QSize greeting;
    int greetingTop = 0; // where the open greeting stands below its parent's top
    int greetingFrame = 0; // the rim around its player
    int greetingRadius = 0;
    int greetingStroke = 0; // its light rim
    QSize virtualHostButton;
    platform::ui::Icon virtualHostPlay; // while stopped
    platform::ui::Icon virtualHostStop; // while playing
    // The player's own sliders, in stage pixels.
    int sliderHeight = 0;      // the least height of a seek or volume track
    QSize volumeSpeaker;       // the speaker at the volume slider's left
    platform::ui::Icon speaker;
    platform::ui::Icon muted;  // over the speaker while silent
    int volumeGap = 0;         // between the speaker and the track, and after the track
    QSize volumeTrack;         // the track's wanted size beside the speaker
    int volumeRadius = 0;      // the volume panel's corners

    static const PlayerPartsStyle& standard();
};

} // namespace vx::attendee
