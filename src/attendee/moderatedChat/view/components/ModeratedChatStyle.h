#pragma once

#include "platform/ui/Layout.h"

#include <QFont>

namespace vx::attendee::moderatedChat {

// The sizes of the moderated chat module: a window inset in the module, the
// chat or the pre/post panel on the left, a column on the right as wide as
// its texts need, never narrower than the sponsor strip it may hold.
struct ModeratedChatStyle {
    int margin = 0; // around the window, inside the module
    platform::ui::Box window;
    platform::ui::Box columns;
    platform::ui::Box chat;
    platform::ui::Box questionRow; // the question field and its submit button
    int questionHeight = 0;
    platform::ui::Box prePost;
    int minimumImageHeight = 0;
    platform::ui::Box rightColumn;
    int rightColumnMinWidth = 0;
    int sponsorsWidth = 0; // the sponsor strip, the right column's width
    platform::ui::Box buttons; // files and summary
    platform::ui::Box speakers;
    QFont titleFont; // the window's header
    QFont liveFont;  // the live indicator beside it
    QFont questionFont; // the question field and its prompt

    static const ModeratedChatStyle& standard();
};

} // namespace vx::attendee::moderatedChat
