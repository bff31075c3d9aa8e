#pragma once

#include "platform/ui/Icon.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>
#include <optional>

namespace vx::attendee::networking {

// The attendee bar's buttons: a two-stop gradient under an arrow or icon and
// a caption; the visitors button adds its counts. Sizes already scaled.
struct NetworkingBarButtonStyle {
    QColor fillTop;
    QColor fillBottom;
    QColor lit;  // both stops while hovered or selected
    QColor down; // both stops while held down
    QColor chrome;
    QColor label;
    QColor count;
    QFont font;
    QFont countFont;
    QMargins padding;
    int spacing = 0;
    QSize arrowSize;
    QSize iconSize;
    int height = 0;
    qreal disabledOpacity = 1.0;

    // Masks: the arrows and the share icon in the chrome colour, the on-location mark in the count's.
    platform::ui::Icon arrowUp{QStringLiteral(":/assets/attendee/networking/arrow_up.svg")};
    platform::ui::Icon arrowDown{QStringLiteral(":/assets/attendee/networking/arrow_down.svg")};
    platform::ui::Icon share{QStringLiteral(":/assets/attendee/networking/share.svg")};
    platform::ui::Icon onLocation{QStringLiteral(":/assets/attendee/networking/on_location.svg")};

    static const NetworkingBarButtonStyle& standard();
};

// The networking area: the bar, the separator, the panels, the strip and its
// tiles, and the heights of the area's states.
struct NetworkingViewStyle {
    int barHeight = 0;        // the thin bar and its buttons
    QColor barBackground;
    int barRadius = 0;
    int separatorWidth = 0;
    QColor separator;
    int bottomGroupHeight = 0;
    int stripHeight = 0;      // the box in bar and reps
    int advancedHeight = 0;   // the advanced window
    int openHeightGap = 0;    // the box in open: the dominant window's height less this
    int stripInset = 0;       // free space at the strip's two ends
    QSize tileSize;
    int tileGap = 0;
    QSize markSize;           // the LinkedIn mark on a tile
    QColor tile;
    QColor tileGlyph;
    QColor linkedIn;
    QSize arrowSize;
    QColor arrowFill;
    QColor arrow;
    qreal arrowDisabledOpacity = 1.0;
    int boxMargin = 0;        // between the box and its content
    int transitionMs = 0;
    int advancedTitleSize = 0;

    // Masks: the bar arrows in the arrow colour, the tile's pictures in their colours above.
    platform::ui::Icon barArrowLeft{QStringLiteral(":/assets/attendee/networking/bar_arrow_left.svg")};
    platform::ui::Icon barArrowRight{QStringLiteral(":/assets/attendee/networking/bar_arrow_right.svg")};
    platform::ui::Icon linkedInMark{QStringLiteral(":/assets/attendee/networking/linkedin_mark.svg")};
    platform::ui::Icon visitorPlaceholder{QStringLiteral(":/assets/attendee/networking/visitor_placeholder.svg")};

    static const NetworkingViewStyle& standard();
};

// The rounded panel: frame, shadow, body and tab button.
struct BorderContainerStyle {
    QColor stroke;
    QColor shadow;
    int shadowOffset = 0;
    int strokeWidth = 0;
    int contentTop = 0; // the body's top offset in the plain state
    QColor tab;
    QColor tabLabel;
    QFont tabFont;
    QSize tabSize;
    QSize tabIconSize;
    qreal disabledOpacity = 1.0;

    platform::ui::Icon expandArrow{QStringLiteral(":/assets/attendee/networking/expand_arrow.svg")};  // in the tab label's colour

    static const BorderContainerStyle& standard();
};

// The styles a rounded panel's skin reads; a style left unset reads as not
// set (numbers as not-a-number).
struct BorderContainerStyles {
    QString tabLabel;
    std::optional<QColor> backgroundColor;
    std::optional<qreal> backgroundAlpha;
    std::optional<QColor> backgroundColorSecondary;
    std::optional<qreal> backgroundAlphaSecondary;
    std::optional<qreal> gradientRatio;
    std::optional<qreal> gradientRatioSecondary;
    std::optional<qreal> backgroundRotation;
    qreal cornerRadius = 0;
};

// What the rounded panel's skin reads of its host.
class BorderContainerHost {
public:
    virtual ~BorderContainerHost() = default;
    virtual const BorderContainerStyles& styles() const = 0;
};

} // namespace vx::attendee::networking
