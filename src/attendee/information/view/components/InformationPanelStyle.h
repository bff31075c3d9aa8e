#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QColor>
#include <QMargins>
#include <QSize>

namespace vx::attendee::information {

// The tiles of the media wall.
struct MediaWallTileStyle {
    QSize size;
    int fold = 0;            // the folded corner's side
    int shadow = 0;          // the drop shadow's offset
    QMargins titlePadding;
    int pictureHeight = 0;   // the picture area above the title
    qreal opacity = 1.0;     // background and fold at rest
    qreal activeOpacity = 0.85; // hovered or selected
    qreal shadowOpacity = 0.15;
    qreal activeShadowOpacity = 0.25;
    platform::ui::LabelStyle title;
    QColor shadowColour;
};

// The crumbs above the wall.
struct MediaWallCrumbStyle {
    platform::ui::LabelStyle title;   // a level above the one shown
    platform::ui::LabelStyle current; // the level shown
    int separator = 0;                // the mark's side
    int spacing = 0;
    QColor separatorColour;
    platform::ui::Icon separatorMark{QStringLiteral(":/assets/attendee/information/crumb_separator.svg")}; // in the separator's colour
};

// The rows of the kiosk form's tree.
struct InformationPanelRowStyle {
    int height = 0;
    int indentPerDepth = 0; // times the row's depth
    int disclosure = 0;     // the open and closed marks' side
    int icon = 0;
    int spacing = 0;
    QFont font;
    QColor text;
    QColor over;
    QColor selected;
    QColor mark;
    // Masks in the mark's colour.
    platform::ui::Icon open{QStringLiteral(":/assets/attendee/information/tree_open.svg")};
    platform::ui::Icon closed{QStringLiteral(":/assets/attendee/information/tree_closed.svg")};
    platform::ui::Icon video{QStringLiteral(":/assets/attendee/information/video_icon.svg")};
};

struct InformationPanelStyle {
    QSize kiosk;          // the kiosk form
    QSize mediaWall;      // three tiles to a row
    QSize mediaWallWide;  // four tiles to a row and the communication menu
    int treeWidth = 0;
    int rule = 0;         // the separator lines
    QMargins padding;
    int tileGap = 0;
    int crumbsHeight = 0;
    int communicationWidth = 0; // the communication menu's column
    int communicationButtonHeight = 0;
    int chatWithRepHeight = 0;
    int repImage = 0;
    int buttonHeight = 0;
    int headerHeight = 0;
    platform::ui::LabelStyle header;
    platform::ui::LabelStyle backLink;
    platform::ui::LabelStyle backLinkOver;
    QColor background;
    QColor ruleColour;
    int fadeMs = 0;
    // The font sizes the contact text writes into its markup: its lines, and
    // the empty line under the web site and the e-mail address.
    int contactTextSize = 0;
    int contactGapSize = 0;
    MediaWallTileStyle tile;
    MediaWallCrumbStyle crumb;
    InformationPanelRowStyle row;

    static const InformationPanelStyle& standard();
};

// The communication menu's toggle button, online and offline.
struct CommunicationMenuButtonStyle {
    QFont font;
    QColor text;
    QColor fill;
    QColor onlineFrame;
    QColor offlineFrame;
    QColor offlineInner; // the offline frame's light inner line
    QColor live;
    int frameWidth = 0;
    int radius = 0;
    int chevron = 0;
    int liveIcon = 0;
    QMargins padding;
    qreal overOpacity = 0.85; // the online frame under the pointer
    platform::ui::Icon liveMark{QStringLiteral(":/assets/attendee/information/live_icon.svg")}; // in the live colour
    // Up while closed, down while open, in the text's colour.
    platform::ui::Icon chevronUp{QStringLiteral(":/assets/attendee/information/chevron_up.svg")};
    platform::ui::Icon chevronDown{QStringLiteral(":/assets/attendee/information/chevron_down.svg")};

    static const CommunicationMenuButtonStyle& standard();
};

} // namespace vx::attendee::information
