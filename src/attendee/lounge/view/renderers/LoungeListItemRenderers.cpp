/*
 * Both row kinds hand PaintedRow the same row style from LoungeStyle, so a change there alters
 * forum and chat rows alike.
 */
#include "attendee/lounge/view/renderers/LoungeListItemRenderers.h"

#include "attendee/lounge/view/components/LoungeStyle.h"

namespace vx::attendee::lounge {

LoungeForumsListItemRenderer::LoungeForumsListItemRenderer() : PaintedRow(LoungeStyle::standard().row) {}

LoungeChatsListItemRenderer::LoungeChatsListItemRenderer() : PaintedRow(LoungeStyle::standard().row) {}

} // namespace vx::attendee::lounge
