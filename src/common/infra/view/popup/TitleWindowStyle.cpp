#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::infra {

using namespace platform::ui;

const TitleWindowStyle& TitleWindowStyle::standard()
{
    static const TitleWindowStyle style = [] {
        const AttendeePalette& c = attendeePalette();
        TitleWindowStyle st;
        st.border = c.windowBorder;
        st.background = c.windowBackground;
        st.titleBarFill = c.titleBar;
        st.inactiveTitleBarFill = c.titleBarInactive;
        st.separator = c.separator;
        st.titleColor = c.text;
        st.titleFont = textRamp().callout(QFont::DemiBold);
        st.borderWeight = scaled(5);
        st.radius = scaled(6);
        st.titleBarHeight = scaled(30);
        st.withoutTitleBarHeight = scaled(8);
        st.separatorHeight = scaled(1);
        st.controlBarHeight = scaled(36);
        st.controlBarPadding = scaled(QMargins(8, 4, 8, 4));
        st.controlBarSpacing = scaled(8);
        st.titlePadding = scaled(8);
        st.topButtonSize = scaled(22);
        st.iconMaxHeight = scaled(20);
        st.iconGap = scaled(10);
        st.titleMaxWidth = scaled(400);
        st.markupTitleSize = scaled(20);
        st.markupSubtitleSize = scaled(14);
        st.markupSmallTitleSize = scaled(18);
        st.markupSmallSubtitleSize = scaled(13);

        st.topButton = ButtonStyle::standard();
        st.topButton.padding = scaled(QMargins(4, 2, 4, 2));
        st.topButton.minimumSize = scaled(QSize(22, 22));
        st.topButton.radius = scaled(11);
        st.topButton.font = textRamp().subtitle(QFont::Bold);
        st.topButton.transitionMs = 0;

        // "White" buttons share the green look.
        ButtonStyle& green = st.controlButton = ButtonStyle::standard();
        green.font = textRamp().title(QFont::Bold);
        green.padding = scaled(QMargins(16, 6, 16, 6));
        green.minimumSize = scaled(QSize(80, 26));
        green.up = {c.greenTop, c.greenBottom, c.greenStroke, c.textOnColour, 1.0};
        green.over = {c.greenOverTop, c.greenOverBottom, c.greenStroke, c.textOnColour, 1.0};
        green.down = {c.greenBottom, c.greenTop, c.greenDownStroke, c.textOnColourDown, 1.0};
        green.disabled = {c.greenTop, c.greenBottom, c.greenStroke, c.textOnColour, 0.5};

        st.resizeGrip = c.grip;
        st.resizeGripSize = scaled(QSize(16, 16));
        st.resizeGripStroke = scaled(1);
        return st;
    }();
    return style;
}

} // namespace vx::infra
