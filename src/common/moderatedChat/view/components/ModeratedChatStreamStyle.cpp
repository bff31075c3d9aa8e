#include "common/moderatedChat/view/components/ModeratedChatStreamStyle.h"

#include "platform/ui/Scale.h"

namespace vx::common::moderatedChat {

using platform::ui::scaled;

const ModeratedChatStreamStyle& ModeratedChatStreamStyle::standard()
{
    static const ModeratedChatStreamStyle style{
        .rowsPadding = scaled(QMargins(4, 4, 4, 4)),
        .rowsSpacing = scaled(4),
    };
    return style;
}

} // namespace vx::common::moderatedChat
