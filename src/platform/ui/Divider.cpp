/*
 * Draws straight rules, either painted into a box by paintRule() or as a widget whose constructor
 * and setThickness() both go through applyThickness() to fix its size across the line.
 */
#include "platform/ui/Divider.h"

#include <QPainter>

#include <algorithm>

namespace vx::platform::ui {

void paintRule(QPainter& painter, const QRectF& box, const QColor& colour, Qt::Edge edge)
{
    // The line stays inside the box: top 10 and height 20 put the bottom rule at y 29.
    const qreal y = edge == Qt::TopEdge ? box.top() : box.top() + box.height() - HAIRLINE;
    painter.fillRect(QRectF(box.left(), y, box.width(), HAIRLINE), colour);
}

Divider::Divider(const QColor& colour, QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), _colour(colour), _orientation(orientation)
{
    // Only a line: presses fall through to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyThickness();
}

void Divider::setColour(const QColor& colour)
{
    if (_colour == colour)
        return;
    _colour = colour;
    update();
}

void Divider::setThickness(int pixels)
{
    // Zero and negative values become 1, so the fixed size is never empty.
    _thickness = std::max(HAIRLINE, pixels);
    applyThickness();
}

void Divider::applyThickness()
{
    if (_orientation == Qt::Horizontal) {
        setFixedHeight(_thickness);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(_thickness);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void Divider::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _colour);
}

} // namespace vx::platform::ui
