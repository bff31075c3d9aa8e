#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QColor>
#include <QSize>

namespace vx::attendee::header {

// The header's picture buttons: a glyph, with a pressed glyph laid over it
// while held down.
struct HeaderButtonStyle {
    QSize size;
    QColor glyph;
    QColor glyphPressed;
    qreal disabledOpacity = 1.0;
    platform::ui::LabelStyle label; // the Directory button's text beside its picture
    int labelSpacing = 0;
    QSize minimumSize;
    // The buttons' pictures: masks drawn in the glyph colours above.
    platform::ui::Icon backIcon, homeIcon, directoryIcon, playIntroIcon, stopIntroIcon;

    static const HeaderButtonStyle& standard();
    // The Stop Intro button, which may shrink to 21 by 21.
    static const HeaderButtonStyle& stopIntro();
};

struct HeaderStyle {
    int height = 0;
    int padding = 0;
    int spacing = 0;
    int ruleWidth = 0;
    QColor background;
    QColor rule;
    platform::ui::LabelStyle introLabel;

    static const HeaderStyle& standard();
};

} // namespace vx::attendee::header
