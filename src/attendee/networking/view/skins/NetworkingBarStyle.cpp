/*
 * Supplies the standard values for the bar's buttons, the networking area and the rounded panel,
 * taking colours from the attendee palette and fonts from the text ramp. Each standard() fills its
 * style on the first call and returns the same object afterwards, so palette, fonts and scaling
 * must be ready before anything asks for a style. Skins copy what they are given, so their copies
 * don't follow a later change in these sources.
 */
#include "attendee/networking/view/skins/NetworkingBarStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::networking {

using platform::ui::scaled;
using platform::ui::textRamp;

const NetworkingBarButtonStyle& NetworkingBarButtonStyle::standard()
{
    // The lambda lets a const static be filled in one expression; C++ runs it once, even when
    // several threads make the first call.
    static const NetworkingBarButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // Designated initialisers must follow the order in which the struct declares its fields.
        // The four icons aren't named here, so they keep the defaults from the declaration.
        return NetworkingBarButtonStyle{.fillTop = c.networkingButtonTop,
                                        .fillBottom = c.networkingButtonBottom,
                                        .lit = c.networkingButtonLit,
                                        .down = c.networkingButtonDown,
                                        .chrome = c.networkingButtonChrome,
                                        .label = c.networkingButtonLabel,
                                        .count = c.networkingCount,
                                        .font = textRamp().subtitle(),
                                        .countFont = textRamp().subtitle(QFont::Bold),
                                        .padding = scaled(QMargins(10, 0, 10, 0)),
                                        .spacing = scaled(5),
                                        .arrowSize = scaled(QSize(8, 8)),
                                        .iconSize = scaled(QSize(14, 14)),
                                        .height = scaled(30),
                                        .disabledOpacity = 0.5};
    }();
    return style;
}

const NetworkingViewStyle& NetworkingViewStyle::standard()
{
    static const NetworkingViewStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // Tiles and paging arrows share the height 45 and should change together if they are to
        // stay level. openHeightGap is the one size that goes through unscaled() instead of
        // scaled(); transitionMs is a time and the opacity a ratio, so neither is scaled.
        return NetworkingViewStyle{.barHeight = scaled(30),
                                   .barBackground = c.networkingBarBackground,
                                   .barRadius = scaled(2),
                                   .separatorWidth = scaled(1),
                                   .separator = c.networkingSeparator,
                                   .bottomGroupHeight = scaled(30),
                                   .stripHeight = scaled(61),
                                   .advancedHeight = scaled(400),
                                   .openHeightGap = platform::ui::unscaled(20),
                                   .stripInset = scaled(5),
                                   .tileSize = scaled(QSize(45, 45)),
                                   .tileGap = scaled(4),
                                   .markSize = scaled(QSize(12, 12)),
                                   .tile = c.networkingTile,
                                   .tileGlyph = c.networkingTileGlyph,
                                   .linkedIn = c.networkingLinkedIn,
                                   .arrowSize = scaled(QSize(14, 45)),
                                   .arrowFill = c.networkingArrowFill,
                                   .arrow = c.networkingArrow,
                                   .arrowDisabledOpacity = 0.1,
                                   .boxMargin = scaled(3),
                                   .transitionMs = 250,
                                   .advancedTitleSize = scaled(20)};
    }();
    return style;
}

const BorderContainerStyle& BorderContainerStyle::standard()
{
    static const BorderContainerStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // contentTop is a plain 5, while the tab's height goes through scaled(). The panel's skin
        // uses contentTop as the top offset without a tab and the tab button's height with one, so
        // the distance between the two layouts changes with the scale.
        return BorderContainerStyle{.stroke = c.networkingPanelStroke,
                                    .shadow = c.networkingPanelShadow,
                                    .shadowOffset = scaled(1),
                                    .strokeWidth = scaled(1),
                                    .contentTop = 5,
                                    .tab = c.networkingTab,
                                    .tabLabel = c.networkingButtonLabel,
                                    .tabFont = textRamp().caption(),
                                    .tabSize = scaled(QSize(80, 14)),
                                    .tabIconSize = scaled(QSize(5, 5)),
                                    .disabledOpacity = 0.5};
    }();
    return style;
}

} // namespace vx::attendee::networking
