#pragma once

#include "platform/ui/Layout.h"

#include <QSize>

namespace vx::common::chat {

// The sizes of the phone's chat input popup; already scaled.
struct MobileChatInputStyle {
    QSize size;
    platform::ui::Box body; // the text field over the send button

    static const MobileChatInputStyle& standard();
};

} // namespace vx::common::chat
