/*
 * Builds the lounge's style once, on the first call of standard(), and gives every caller the same
 * constant object. Scale, text ramp and palette are read at that moment, so later changes to them
 * do not reach it.
 */
#include "attendee/lounge/view/components/LoungeStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::lounge {

using platform::ui::scaled;
using platform::ui::textRamp;
using platform::ui::unscaled;

const LoungeStyle& LoungeStyle::standard()
{
    static const LoungeStyle style = [] {
        const auto& p = infra::attendeePalette();
        LoungeStyle s;
        s.tabBarHeight = scaled(30);
        s.listBody = {.padding = scaled(QMargins(6, 6, 6, 6)), .spacing = scaled(4)};
        s.listTitle = platform::ui::LabelStyle::standard();
        s.listTitle.font = textRamp().title(QFont::Bold);
        s.listTitle.color = p.text;
        s.listTitle.padding = scaled(QMargins(4, 4, 4, 4));
        s.row = platform::ui::RowStyle::standard();
        s.listBack = p.loungeListBack;
        // The window fields pass through unscaled(), not scaled(), because they are measured in
        // stage pixels; mixing the two would misplace the windows.
        s.windowTop = unscaled(100);
        s.windowHeight = unscaled(800);
        s.largeWindowHeight = unscaled(960);
        s.windowGap = unscaled(20);
        s.windowInset = unscaled(10);
        return s;
    }();
    return style;
}

} // namespace vx::attendee::lounge
