/*
 * Scales the frame sizes once, on the first call, and returns that same object ever after, so a
 * later change of scale does not alter it.
 */
#include "mobile/attendee/FrameStyle.h"

#include "platform/ui/Scale.h"

namespace vx::mobile {

using platform::ui::scaled;

const FrameStyle& FrameStyle::standard()
{
    static const FrameStyle style{
        .titleInset = scaled(8),
        .closedHandleWidth = scaled(12),
        .topBarHeight = scaled(30),
        .warningInset = scaled(6),
        .hostButtonInset = scaled(8),
    };
    return style;
}

} // namespace vx::mobile
