#pragma once

#include <QMargins>

namespace vx::common::moderatedChat {

// The sizes of the moderated chat's stream of messages; already scaled.
struct ModeratedChatStreamStyle {
    QMargins rowsPadding;
    int rowsSpacing = 0;

    static const ModeratedChatStreamStyle& standard();
};

} // namespace vx::common::moderatedChat
