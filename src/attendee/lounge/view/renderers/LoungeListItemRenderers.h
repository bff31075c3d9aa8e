#pragma once

#include "platform/ui/PaintedRow.h"

namespace vx::attendee::lounge {

// A forum row of the lounge's list: the forum's name across the row.
class LoungeForumsListItemRenderer : public platform::ui::PaintedRow {
public:
    LoungeForumsListItemRenderer();
};

// A chat row of the lounge's list: the name of the chat's place across the row.
class LoungeChatsListItemRenderer : public platform::ui::PaintedRow {
public:
    LoungeChatsListItemRenderer();
};

} // namespace vx::attendee::lounge
