/*
 * Draws each drag shape from the stored origin to the pointer handed to drawOnCanvas. The
 * constructors only tie a strategy to its action type, and the marker also sets its colour. Most
 * shapes are laid down directly in board coordinates, while the arrow is built upright at zero and
 * then turned and moved. All of them draw into _currentShape, which must exist before the call.
 */
#include "common/whiteBoard/view/strategies/ShapeDrawStrategies.h"

#include "common/whiteBoard/view/WhiteBoardShapes.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QtMath>
#include <cmath>

namespace vx::common::whiteBoard {

using flashproxy::WhiteBoardTypeConstants;

LineDrawStrategy::LineDrawStrategy(WhiteBoardView* canvas)
    : BaseDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_LINE)
{
}

void LineDrawStrategy::drawOnCanvas(QPointF pointer)
{
    _currentShape->moveTo(originX, originY);
    _currentShape->lineTo(pointer.x(), pointer.y());
}

RectDrawStrategy::RectDrawStrategy(WhiteBoardView* canvas)
    : OutlineDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_RECT)
{
}

void RectDrawStrategy::drawOnCanvas(QPointF pointer)
{
    // Width and height keep their sign: a drag from x = 100 to x = 40 passes -60.
    _currentShape->drawRect(originX, originY, pointer.x() - originX, pointer.y() - originY);
}

RoundRectDrawStrategy::RoundRectDrawStrategy(WhiteBoardView* canvas)
    : OutlineDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_ROUND_RECT)
{
}

void RoundRectDrawStrategy::drawOnCanvas(QPointF pointer)
{
    const double width = pointer.x() - originX;
    const double height = pointer.y() - originY;
    // An 80 by 40 drag passes corner sizes of 20 and 20.
    _currentShape->drawRoundRect(originX, originY, width, height, width / 4, height / 2);
}

EllipseDrawStrategy::EllipseDrawStrategy(WhiteBoardView* canvas)
    : OutlineDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_ELLIPSE)
{
}

void EllipseDrawStrategy::drawOnCanvas(QPointF pointer)
{
    _currentShape->drawEllipse(originX, originY, pointer.x() - originX, pointer.y() - originY);
}

CircleDrawStatergy::CircleDrawStatergy(WhiteBoardView* canvas)
    : OutlineDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_CIRCLE)
{
}

void CircleDrawStatergy::drawOnCanvas(QPointF pointer)
{
    // Half the distance is the radius and the midpoint is the centre, so both ends lie on the
    // circle: from (0, 0) to (6, 8) the radius is 5 around (3, 4).
    radius = std::hypot(pointer.x() - originX, pointer.y() - originY) / 2;
    _currentShape->drawCircle((originX + pointer.x()) / 2, (originY + pointer.y()) / 2, radius);
}

MarkerDrawStrategy::MarkerDrawStrategy(WhiteBoardView* canvas)
    : BaseDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_MARKER)
{
    setColor(MARKER_COLOR);
}

void MarkerDrawStrategy::drawOnCanvas(QPointF pointer)
{
    _currentShape->setMultiply(true);
    _currentShape->beginFill(QColor::fromRgb(color()));
    _currentShape->drawRect(originX, originY, pointer.x() - originX, pointer.y() - originY);
    _currentShape->endFill();
}

ArrowDrawStrategy::ArrowDrawStrategy(WhiteBoardView* canvas)
    : BaseDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_ARROW)
{
}

void ArrowDrawStrategy::drawOnCanvas(QPointF pointer)
{
    targetX = pointer.x();
    targetY = pointer.y();
    const double dx = targetX - originX;
    const double dy = targetY - originY;
    const double d = std::hypot(dx, dy);
    const double s = 10 * size();           // the head's side
    const double h = std::sqrt(3.0) / 2 * s; // the head's length
    // Drawn pointing down the y axis, then turned: straight down is 0 degrees.
    double angle = (dx == 0 && dy == 0) ? 0 : qRadiansToDegrees(std::atan(dy / dx)) - 90;
    if (targetX < originX)
        angle += 180;
    _currentShape->beginFill(QColor::fromRgb(color()));
    // The outline runs down the shaft, round the head and back up the same line. At size 3 the
    // head is about 26 long and its base reaches 10 to each side.
    _currentShape->moveTo(0, 0);
    _currentShape->lineTo(0, d - h);
    _currentShape->lineTo(-s / 3, d - h);
    _currentShape->lineTo(0, d);
    _currentShape->lineTo(s / 3, d - h);
    _currentShape->lineTo(0, d - h);
    _currentShape->lineTo(0, 0);
    _currentShape->endFill();
    // The tail sits at (0, 0) of the shape, so the turn leaves it in place and the position then
    // puts it on the origin.
    _currentShape->setRotation(angle);
    _currentShape->setPosition(QPointF(originX, originY));
}

} // namespace vx::common::whiteBoard
