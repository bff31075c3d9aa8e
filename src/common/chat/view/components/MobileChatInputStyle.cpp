/*
 * Builds the phone input popup's sizes once, on first use, and takes the font from ChatViewStyle
 * so that the popup and the chat's own input stay alike.
 */
#include "common/chat/view/components/MobileChatInputStyle.h"

#include "common/chat/view/components/ChatViewStyle.h"
#include "platform/ui/Scale.h"

namespace vx::common::chat {

using platform::ui::scaled;

const MobileChatInputStyle& MobileChatInputStyle::standard()
{
    static const MobileChatInputStyle style{
        .size = scaled(QSize(320, 160)),
        .text = ChatViewStyle::standard().input,
        .body = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(6)},
    };
    return style;
}

} // namespace vx::common::chat
