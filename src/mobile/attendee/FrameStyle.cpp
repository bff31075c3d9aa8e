#include "mobile/attendee/FrameStyle.h"

#include "platform/ui/Scale.h"

namespace vx::mobile {

using platform::ui::scaled;

const FrameStyle& FrameStyle::standard()
{
    static const FrameStyle style{
        .titleInset = scaled(8),
        .closedHandleWidth = scaled(12),
    };
    return style;
}

} // namespace vx::mobile
