#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QColor>
#include <QMargins>
#include <QSize>

namespace vx::attendee::exhibition {

// The sizes and looks of the exhibition hall's screen; already scaled.
struct ExhibitionHallStyle {
    QSize titleBand;             // the band with the hall's name, centred at the top
    int titleTop = 0;
    platform::ui::LabelStyle title;
    int titleMinimumFont = 0;    // the name's font shrinks by 2 down to this
    QColor titleBackdrop;

    int windowWidth = 0;         // the exhibitors window inside the hall
    int windowRight = 0;         // its distance from the hall's right edge
    int windowTop = 0;
    int sponsorsRoom = 0;        // taken off its height when the hall has sponsors
    QSize chevron;
    platform::ui::Icon chevronIcon; // opens the exhibitors list
    QMargins chevronInset;       // from the window's top right corner

    int stripHeight = 0;         // the booth strip, at the bottom of the hall: both lines of stands
    int stripBottom = 0;         // below the strip and its dots, clear of the frame's promotional board
    int boothGap = 0;            // the beehive's gap between stands
    qreal backLineTop = 0;       // the beehive's back line, then its front line, in the strip
    qreal frontLineTop = 0;
    int navigationHeight = 0;    // the page dots and arrows under the strip
    QSize arrow;
    int dotSpacing = 0;
    int scrollMs = 0;            // one page's scroll

    QSize exhibitorsPopup;       // the exhibitors popup's list
    QMargins exhibitorsPopupPadding;

    static const ExhibitionHallStyle& standard();
};

// The booth thumbnail of the strip and its roll-over popup.
struct BoothThumbStyle {
    QSize small;                 // a hall link: its minimum size
    QSize full;                  // a wrapped hall link: its maximum size
    QSize logoSmall;             // the logo area's minimum size
    QSize logoFull;              // its maximum size
    QSize rollOverFull;          // the roll-over area of a full-size thumbnail
    QSize popup;
    QMargins popupPadding;
    int popupSpacing = 0;
    int popupBorder = 0;
    int popupRadius = 0;
    QSize popupLogo;
    int backCentreShift = 0;     // a back-line thumbnail's popup stands this far left of its centre
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle slogan;
    QColor background;
    QColor border;
    int rollOverDelayMs = 0;
    int fadeMs = 0;

    static const BoothThumbStyle& standard();
};

// A page dot of the strip.
struct PageDotStyle {
    QSize normal;
    QSize hovered;               // it shows its number then
    QColor fill;
    qreal normalAlpha = 1.0;
    QColor selectedFill;
    platform::ui::LabelStyle number;
    int wideNumberPadding = 0;   // numbers above 19 get this much on the left

    static const PageDotStyle& standard();
};

// The strip's page arrows.
struct HallArrowStyle {
    QColor arrow;
    QColor backdrop;
    qreal disabledOpacity = 1.0;
    platform::ui::Icon disc;     // the backdrop, under the arrow
    platform::ui::Icon next;     // the arrows, in the arrow's colour
    platform::ui::Icon previous;

    static const HallArrowStyle& standard();
};

} // namespace vx::attendee::exhibition
