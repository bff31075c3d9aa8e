/*
 * Builds the one set of sizes, colours, icons and times that the top bar's widgets draw with, and
 * the two looks of the search box's kind list. Everything sits in function-local statics, built on
 * the first call and kept until the program ends, so callers may hold the returned references.
 */
#include "attendee/topbar/view/TopBarStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::topbar {

using namespace platform::ui;

const TopBarStyle& TopBarStyle::standard()
{
    // The lambda runs once, on the first call. Palette colours and scaled sizes are taken at that
    // moment, so a later change to either does not reach this object.
    static const TopBarStyle style = [] {
        TopBarStyle st;
        st.height = scaled(30);
        st.padding = scaled(8);
        st.rowSpacing = scaled(2);
        st.fill = infra::attendeePalette().topBarFill;
        st.band = infra::attendeePalette().topBarBand;
        st.logo = scaled(QSize(120, 26));
        st.transitionMs = 250;
        st.highlightFadeMs = 150;
        st.buttonPadding = scaled(6);
        st.iconSize = scaled(14);
        st.iconSpacing = scaled(4);
        st.buttonFont = textRamp().caption(QFont::Bold);
        st.buttonLabel = infra::attendeePalette().topBarButtonLabel;
        st.buttonHighlight = infra::attendeePalette().topBarButtonHighlight;
        st.separator = infra::attendeePalette().topBarSeparator;
        st.separatorWidth = unscaled(1);
        st.disabledOpacity = 0.5;
        // The Now Live look's own stops.
        const infra::AttendeePalette& p = infra::attendeePalette();
        // The third and fourth stops are the same colour, so the lowest stretch of the gradient is
        // flat in the up look, while the active look has a palette entry for each stop.
        const QColor up[4] = {p.nowLiveButtonUp1, p.nowLiveButtonUp2, p.liveStatus, p.liveStatus};
        const QColor active[4] = {p.nowLiveButtonActive1, p.nowLiveButtonActive2, p.nowLiveButtonActive3,
                                  p.nowLiveButtonActive4};
        // Built-in arrays cannot be assigned, hence the copies. Source and target must keep the
        // same length of four, as std::copy checks no bounds.
        std::copy(std::begin(up), std::end(up), st.nowLiveUp);
        std::copy(std::begin(active), std::end(active), st.nowLiveActive);
        st.nowLiveWidth = scaled(70);
        st.nowLiveIcon = infra::attendeePalette().topBarGlyph;
        // The icon is given its colour here, so nowLiveIcon has to be set first. The same order
        // holds for chevron before chevronDown and searchIcon before magnifier.
        st.nowLive = Icon(QStringLiteral(":/assets/attendee/topbar/live.svg"), st.nowLiveIcon);
        st.settingsWidth = unscaled(128);
        st.avatarSize = scaled(22);
        st.chevron = infra::attendeePalette().topBarGlyph;
        st.chevronDown = Icon(QStringLiteral(":/assets/attendee/topbar/chevron_down.svg"), st.chevron);
        st.menuRowHeight = unscaled(100);
        st.menuRowInset = unscaled(20);
        st.menuWidth = scaled(200);
        st.menuFont = textRamp().body();
        st.menuText = infra::attendeePalette().topBarMenuText;
        st.menuBackground = infra::attendeePalette().topBarMenuBackground;
        st.menuHighlight = infra::attendeePalette().topBarMenuHighlight;
        st.menuPressed = infra::attendeePalette().topBarMenuPressed;
        st.menuSeparator = infra::attendeePalette().topBarMenuSeparator;
        st.searchCollapsedWidth = scaled(70);
        st.searchExpandedWidth = scaled(500);
        st.suggestionsMaxHeight = scaled(300);
        st.minSearchExpandedWidth = scaled(285);
        st.kindListWidth = scaled(90);
        st.fieldBackground = infra::attendeePalette().topBarMenuBackground;
        st.fieldText = infra::attendeePalette().topBarMenuText;
        st.searchIcon = infra::attendeePalette().topBarGlyph;
        st.magnifier = Icon(QStringLiteral(":/assets/attendee/topbar/search.svg"), st.searchIcon);
        st.badgeOffset = scaled(QSize(0, 0));
        return st;
    }();
    return style;
}

const DropDownStyle& TopBarStyle::kindList(bool openable)
{
    // Both looks are built on the first call, whichever is asked for. The second derives from the
    // first, so it shares the font and padding and has to come after it.
    static const DropDownStyle withArrow = derive(DropDownStyle::standard(), [](DropDownStyle& st) {
        st.text.font = textRamp().caption();
        st.padding = scaled(QMargins(6, 0, 6, 0));
    });
    static const DropDownStyle withoutArrow = derive(withArrow, [](DropDownStyle& st) { st.arrow = 0; });
    return openable ? withArrow : withoutArrow;
}

} // namespace vx::attendee::topbar
