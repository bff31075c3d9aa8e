#pragma once

#include "platform/ui/Layout.h"

#include <QFont>
#include <QSize>

namespace vx::common::chat {

// The sizes of the phone's chat input popup; already scaled.
struct MobileChatInputStyle {
    QSize size;
    QFont text; // what is typed: as large as in the chat's own input, for which the popup stands in
    platform::ui::Box body; // the text field over the send button

    static const MobileChatInputStyle& standard();
};

} // namespace vx::common::chat
