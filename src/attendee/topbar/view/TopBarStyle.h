#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace vx::attendee::topbar {

// The look of the tablet top bar and its controls.
struct TopBarStyle {
    int height = 0;
    int padding = 0;       // left of the logo, right of the fixed row
    int rowSpacing = 0;    // between the two rows
    QColor fill;           // the bar's colour until the venue gives one
    QColor band;           // behind the buttons
    QSize logo;            // the largest logo
    int transitionMs = 0;  // the search state's mask
    int highlightFadeMs = 0; // the search box's roll-over highlight

    // Buttons.
    int buttonPadding = 0;
    int iconSize = 0;
    int iconSpacing = 0;
    QFont buttonFont;
    QColor buttonLabel;
    QColor buttonHighlight; // behind icon and label while over, down or disabled
    QColor separator;       // the image at a button's right edge
    int separatorWidth = 0;
    qreal disabledOpacity = 0.5;

    // Now Live: four gradient stops per look, top to bottom.
    QColor nowLiveUp[4];
    QColor nowLiveActive[4]; // over, down and disabled
    int nowLiveWidth = 0;
    QColor nowLiveIcon;
    platform::ui::Icon nowLive; // in the now-live icon's colour

    // Settings control and its menu; the sizes given unscaled are the look's own.
    int settingsWidth = 0;
    int avatarSize = 0;
    QColor chevron;
    platform::ui::Icon chevronDown; // in the chevron's colour
    int menuRowHeight = 0;
    int menuRowInset = 0;
    int menuWidth = 0;
    QFont menuFont;
    QColor menuText;
    QColor menuBackground;
    QColor menuHighlight;
    QColor menuPressed;
    QColor menuSeparator;

    // Search box.
    int searchCollapsedWidth = 0;
    int searchExpandedWidth = 0;    // what the bar gives it
    int suggestionsMaxHeight = 0;   // the people type-ahead's popup under the box (stage pixels)
    int minSearchExpandedWidth = 0; // MIN_SEARCH_EXPANDED_WIDTH
    int kindListWidth = 0;
    QColor fieldBackground;
    QColor fieldText;
    QColor searchIcon;
    platform::ui::Icon magnifier; // the search icon, in its colour

    // The briefcase button's badge: its shift from its place after the label,
    // centred on the button's height.
    QSize badgeOffset;

    static const TopBarStyle& standard();
    // The search box's kind list, with its open arrow or, when it offers one
    // kind only, without. Lasting: the drop-down keeps a reference to it.
    static const DropDownStyle& kindList(bool openable);
};

} // namespace vx::attendee::topbar
