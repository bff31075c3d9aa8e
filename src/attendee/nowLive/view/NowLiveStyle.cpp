#include "attendee/nowLive/view/NowLiveStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::nowLive {

using namespace platform::ui;

const NowLiveStyle& NowLiveStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle whatsNew = LabelStyle::text(textRamp().bold(), p.link);
    LabelStyle phoneTitle = derive(LabelStyle::standard(), [&](LabelStyle& st) {
        st.font = textRamp().headline(QFont::Bold);
        st.color = p.text;
        st.padding = QMargins(unscaled(20), unscaled(20), unscaled(20), unscaled(10));
    });
    static const NowLiveStyle style{
        .tabletSize = scaled(QSize(260, 320)),
        .row = {.height = scaled(30),
                .headerHeight = scaled(22),
                .padding = scaled(QMargins(8, 0, 8, 0)),
                .spacing = scaled(6),
                .headerFont = textRamp().caption(QFont::Bold),
                .header = p.text,
                .headerFill = p.titleBar,
                .nameFont = textRamp().caption(),
                .name = p.text,
                .separator = p.separator,
                .webcast = {.size = scaled(QSize(16, 16)), .fill = p.accent, .mark = p.textOnColour},
                .booth = {.size = scaled(QSize(16, 16)), .fill = p.greenBottom, .mark = p.textOnColour},
                .liveIndicator = scaled(QSize(8, 8)),
                .liveFill = p.liveNow,
                .liveMark = p.textOnColour},
        .whatsNew = {.padding = scaled(QMargins(8, 6, 8, 6)), .spacing = scaled(6), .align = Qt::AlignLeft},
        .whatsNewLabel = whatsNew,
        .whatsNewPicture = {.size = scaled(QSize(24, 24)), .fill = p.link, .mark = p.textOnColour},
        .phoneBackground = p.windowBackground,
        .phoneBody = {.padding = QMargins(), .spacing = 0, .align = {}},
        .phoneTitle = phoneTitle,
        .phoneRow = {.height = unscaled(88),
                     .margins = QMargins(unscaled(20), 0, unscaled(20), 0),
                     .padding = QMargins(unscaled(16), unscaled(10), unscaled(16), unscaled(10)),
                     .spacing = unscaled(16),
                     .radius = unscaled(12),
                     .fill = p.panelFill,
                     .border = p.rowBorder,
                     .badge = unscaled(QSize(56, 56)),
                     .badgeFill = p.liveStatus,
                     .badgeMark = p.textOnColour,
                     .nameFont = textRamp().title(QFont::Bold),
                     .name = p.text,
                     .statusFont = textRamp().caption(),
                     .status = p.liveStatus,
                     .arrow = unscaled(QSize(14, 24)),
                     .arrowColor = p.grip},
    };
    return style;
}

} // namespace vx::attendee::nowLive
