#pragma once

#include <QPainterPath>
#include <QRectF>

namespace vx::platform::ui {

// A box whose top corners are rounded by one radius and whose bottom corners
// by another: the first and last rows of a list that reads as one block, a
// tab over its page. A radius of 0 leaves those corners square; a radius is
// never more than half the box's shorter side.
QPainterPath roundedEnds(const QRectF& box, qreal top, qreal bottom);

} // namespace vx::platform::ui
