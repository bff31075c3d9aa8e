/*
 * Works out the sizes and fonts shared by the Yammer widgets, once for the whole program.
 */
#include "attendee/yammer/view/YammerStyle.h"

#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::yammer {

using platform::ui::scaled;
using platform::ui::textRamp;

const YammerStyle& YammerStyle::standard()
{
    // Filled on the first call only: the scaled sizes and ramp fonts are computed then and kept
    // for good.
    static const YammerStyle style = [] {
        YammerStyle s;
        s.padding = scaled(QMargins(8, 6, 8, 6));
        s.popupSide = scaled(10);
        s.popupEnd = scaled(5);
        s.spacing = scaled(5);
        s.tabletPopup = scaled(QSize(420, 520));
        s.postPopup = scaled(QSize(400, 220));
        // A reply is set in by 33 design pixels.
        s.replyIndent = scaled(33);
        s.avatar = scaled(32);
        s.attachedImage = scaled(90);
        s.rowSpacing = scaled(3);
        s.rowPadding = scaled(QMargins(4, 5, 4, 5));
        s.phoneEditorHeight = 200;
        s.phoneEditorTopInset = scaled(10);
        s.tabletEditorHeight = scaled(70);
        s.title = textRamp().title(QFont::Bold);
        s.body = textRamp().caption();
        s.small = textRamp().tiny();
        return s;
    }();
    // The reference stays valid until the program ends; the panels and rows rely on that, since
    // they store it rather than a copy.
    return style;
}

} // namespace vx::attendee::yammer
