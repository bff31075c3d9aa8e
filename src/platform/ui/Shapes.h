#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;
class QRect;

namespace vx::platform::ui {

// A box whose top corners are rounded by one radius and whose bottom corners
// by another: the first and last rows of a list that reads as one block, a
// tab over its page. A radius of 0 leaves those corners square; a radius is
// never more than half the box's shorter side.
QPainterPath roundedEnds(const QRectF& box, qreal top, qreal bottom);

// Paints one row of such a list over the whole of `area`: a fill with its
// border, the top rounded when it is the first row, the bottom when it is the
// last; rows in between share their border lines.
void paintBlockRow(QPainter& painter, const QRect& area, bool isFirst, bool isLast, const QColor& border,
                   const QColor& fill, qreal radius);

} // namespace vx::platform::ui
