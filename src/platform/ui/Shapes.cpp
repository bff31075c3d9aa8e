#include "platform/ui/Shapes.h"

#include <QPainter>

#include <algorithm>

namespace vx::platform::ui {

QPainterPath roundedEnds(const QRectF& box, qreal top, qreal bottom)
{
    const qreal most = std::max(0.0, std::min(box.width(), box.height()) / 2);
    const qreal t = std::clamp(top, 0.0, most);
    const qreal b = std::clamp(bottom, 0.0, most);
    QPainterPath path;
    path.moveTo(box.left(), box.top() + t);
    path.quadTo(box.topLeft(), QPointF(box.left() + t, box.top()));
    path.lineTo(box.right() - t, box.top());
    path.quadTo(box.topRight(), QPointF(box.right(), box.top() + t));
    path.lineTo(box.right(), box.bottom() - b);
    path.quadTo(box.bottomRight(), QPointF(box.right() - b, box.bottom()));
    path.lineTo(box.left() + b, box.bottom());
    path.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - b));
    path.closeSubpath();
    return path;
}

void paintBlockRow(QPainter& painter, const QRect& area, bool isFirst, bool isLast, const QColor& border,
                   const QColor& fill, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(area).adjusted(0.5, 0.5, -0.5, isLast ? -0.5 : 0.5);
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawPath(roundedEnds(box, isFirst ? radius : 0, isLast ? radius : 0));
    painter.restore();
}

} // namespace vx::platform::ui
