#include "attendee/topbar/view/TopBarStyle.h"

#include "platform/ui/Scale.h"

namespace vx::attendee::topbar {

using namespace platform::ui;

const TopBarStyle& TopBarStyle::standard()
{
    static const TopBarStyle style = [] {
        TopBarStyle st;
        st.height = scaled(30);
        st.padding = scaled(8);
        st.rowSpacing = scaled(2);
        st.fill = QColor(0x2F3B47);
        st.band = QColor(0, 0, 0, 40);
        st.logo = scaled(QSize(120, 26));
        st.transitionMs = 250;
        st.highlightFadeMs = 150;
        st.buttonPadding = scaled(6);
        st.iconSize = scaled(14);
        st.iconSpacing = scaled(4);
        st.buttonFont = scaledFont(11, QFont::Bold);
        st.buttonLabel = QColor(0xFFFFFF);
        st.buttonHighlight = QColor(255, 255, 255, 46);
        st.separator = QColor(255, 255, 255, 50);
        st.separatorWidth = unscaled(1);
        st.disabledOpacity = 0.5;
        // The Now Live look's own stops.
        const QColor up[4] = {QColor(0xA6F657), QColor(0x7AD137), QColor(0x6EBF26), QColor(0x6EBF26)};
        const QColor active[4] = {QColor(0xADF268), QColor(0x8AE048), QColor(0x7FD633), QColor(0x7DD134)};
        std::copy(std::begin(up), std::end(up), st.nowLiveUp);
        std::copy(std::begin(active), std::end(active), st.nowLiveActive);
        st.nowLiveWidth = scaled(70);
        st.nowLiveIcon = QColor(0xFFFFFF);
        st.settingsWidth = unscaled(128);
        st.avatarSize = scaled(22);
        st.chevron = QColor(0xFFFFFF);
        st.menuRowHeight = unscaled(100);
        st.menuRowInset = unscaled(20);
        st.menuWidth = scaled(200);
        st.menuFont = scaledFont(12);
        st.menuText = QColor(0x333333);
        st.menuBackground = QColor(0xFFFFFF);
        st.menuHighlight = QColor(0xE8EEF3);
        st.menuPressed = QColor(0xC9D6E0);
        st.menuSeparator = QColor(0xD0D0D0);
        st.searchCollapsedWidth = scaled(70);
        st.searchExpandedWidth = scaled(500);
        st.minSearchExpandedWidth = scaled(285);
        st.kindListWidth = scaled(90);
        st.fieldBackground = QColor(0xFFFFFF);
        st.fieldText = QColor(0x333333);
        st.searchIcon = QColor(0xFFFFFF);
        st.badgeOffset = scaled(QSize(0, 1));
        return st;
    }();
    return style;
}

const DropDownStyle& TopBarStyle::kindList(bool openable)
{
    static const DropDownStyle withArrow = [] {
        DropDownStyle st = DropDownStyle::standard();
        st.text.font = scaledFont(11);
        st.padding = scaled(QMargins(6, 0, 6, 0));
        return st;
    }();
    static const DropDownStyle withoutArrow = [] {
        DropDownStyle st = withArrow;
        st.arrow = 0;
        return st;
    }();
    return openable ? withArrow : withoutArrow;
}

} // namespace vx::attendee::topbar
