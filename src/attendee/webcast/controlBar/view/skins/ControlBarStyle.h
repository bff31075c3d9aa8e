#pragma once

#include "platform/ui/Label.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>

namespace vx::attendee::webcast {

// Sizes (scaled once, when the style is made) and colours of the control
// bars and their parts.
struct ControlBarStyle {
    QColor background;        // the bar's strip
    QColor backgroundPhone;   // the phone bar's strip
    QColor glyph;             // the pictures of the tablet buttons
    QColor glyphOver;         // under the pointer
    QColor glyphDown;         // held down
    QColor glyphDisabled;
    QColor captionOn;         // the caption pictures while subtitles are on
    QColor muteCross;         // the cross of the mute picture, in every state
    QColor backing;           // the round ground of a held-down tablet button
    QColor badgeFill;         // the bitrate badge
    QColor hdMark;
    QColor divider;
    QColor dividerShade;
    QColor calloutFill;
    QColor calloutStroke;
    QColor rowSelected;
    QColor track;             // the progress track
    QColor trackPlayed;
    QColor trackLimited;
    QColor liveText;
    int height = 0;           // of both bars
    int phoneHeight = 0;
    int spacing = 0;
    QMargins padding;
    QSize button;             // a picture button of the tablet bar
    QSize captionButton;
    int largerHit = 0;        // how far the caption button takes taps beyond its pictures
    int toggleWidth = 0;      // Q&A, social and menu buttons
    int rowHeight = 0;        // a callout's list row
    int calloutWidth = 0;
    int calloutMaxRows = 0;
    int calloutArrow = 0;
    int calloutRim = 0;       // around a drop-down's content, inside its stroke
    int dividerWidth = 0;
    int badgeRadius = 0;
    int trackHeight = 0;
    int durationWidth = 0;
    int volumeWidth = 0;
    int lateEntryDialogWidth = 0; // the notice that a late entry was refused
    platform::ui::LabelStyle badgeText;
    platform::ui::LabelStyle rowText;
    platform::ui::LabelStyle durationText;

    static const ControlBarStyle& standard();
};

} // namespace vx::attendee::webcast
