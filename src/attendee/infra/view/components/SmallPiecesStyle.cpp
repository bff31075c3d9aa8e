#include "attendee/infra/view/components/SmallPiecesStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee {

using namespace platform::ui;

const UnreadMessagesCounterStyle& UnreadMessagesCounterStyle::standard()
{
    static const UnreadMessagesCounterStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        LabelStyle label = derive(LabelStyle::standard(), [&](LabelStyle& st) {
            st.font = textRamp().footnote(QFont::Bold);
            st.color = c.unreadBadgeText;
            st.alignment = Qt::AlignCenter;
            st.padding = scaled(QMargins(5, 1, 5, 1));
        });
        return UnreadMessagesCounterStyle{.label = label,
                                          .minimumSize = scaled(QSize(18, 18)),
                                          .frameWidth = scaled(1),
                                          .fill = c.unreadBadgeFill,
                                          .frame = c.unreadBadgeFrame};
    }();
    return style;
}

const AttendeeThinBarStyle& AttendeeThinBarStyle::standard()
{
    static const AttendeeThinBarStyle style{.fill = infra::attendeePalette().thinBar,
                                            .glow = infra::attendeePalette().thinBarGlow,
                                            .glowWidth = scaled(3),
                                            .normalRadius = unscaled(12),
                                            .mobileRadius = scaled(2)};
    return style;
}

} // namespace vx::attendee
