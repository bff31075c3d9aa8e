#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PaintedRow.h"

#include <QColor>

namespace vx::attendee::lounge {

// The sizes and looks of the lounge's list and chat window; already scaled.
struct LoungeStyle {
    int tabBarHeight = 0;               // the list's and the chat window's tab bars
    platform::ui::Box listBody;         // title or tabs above the rows
    platform::ui::LabelStyle listTitle; // the list's title when it shows one kind
    platform::ui::RowStyle row;         // a forum or chat row
    QColor listBack;
    // Where the chat window and the list stand on the module, in stage pixels.
    int windowTop = 0;          // both windows' top beside each other
    int windowHeight = 0;
    int largeWindowHeight = 0;  // the enlarged chat window's, centred upright
    int windowGap = 0;          // between the chat window and the list
    int windowInset = 0;        // of the first window from the middle band's left

    static const LoungeStyle& standard();
};

} // namespace vx::attendee::lounge
