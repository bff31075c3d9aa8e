/*
 * Supplies the one shared set of sizes and fonts that the moderated chat's window, columns and
 * right-hand strip are built with.
 */
#include "attendee/moderatedChat/view/components/ModeratedChatStyle.h"

#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::moderatedChat {

using platform::ui::scaled;
using platform::ui::textRamp;
using platform::ui::unscaled;

const ModeratedChatStyle& ModeratedChatStyle::standard()
{
    // Built on the first call and returned by reference ever after, so scaled() and textRamp() are
    // read once. The designated initializers must keep the members' declaration order.
    // rightColumnMinWidth and sponsorsWidth both take 242: change them together.
    static const ModeratedChatStyle style{
        .margin = scaled(20),
        .window = {.padding = scaled(QMargins(10, 8, 10, 10)), .spacing = scaled(8)},
        .columns = {.spacing = scaled(10)},
        .chat = {.spacing = scaled(4)},
        .questionRow = {.spacing = scaled(4)},
        .questionHeight = scaled(48),
        .prePost = {.spacing = scaled(6)},
        .minimumImageHeight = unscaled(140),
        .rightColumn = {.spacing = scaled(8)},
        .rightColumnMinWidth = unscaled(242),
        .sponsorsWidth = unscaled(242),
        .buttons = {.spacing = scaled(4)},
        .speakers = {.spacing = scaled(4)},
        .titleFont = textRamp().callout(QFont::Bold),
        .liveFont = textRamp().caption(QFont::Bold),
        .questionFont = textRamp().body(),
    };
    return style;
}

} // namespace vx::attendee::moderatedChat
