#include "platform/ui/PaintedWidget.h"

#include <QPainter>

namespace vx::platform::ui {

PaintedWidget::PaintedWidget(Paint paint, QWidget* parent) : Component(parent), _paint(std::move(paint)) {}

PaintedWidget* PaintedWidget::filled(const QColor& colour, QWidget* parent)
{
    return new PaintedWidget([colour](QPainter& p, const QRect& r) { p.fillRect(r, colour); }, parent);
}

void PaintedWidget::paintEvent(QPaintEvent*)
{
    if (!_paint)
        return;
    QPainter p(this);
    _paint(p, rect());
}

} // namespace vx::platform::ui
