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

    static const LoungeStyle& standard();
};

} // namespace vx::attendee::lounge
