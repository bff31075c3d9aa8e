/*
 * Turns pointer events into a hover flag and taps; the flag changes before hoverChanged() runs, so
 * an override already reads the new state through isHovered().
 */
#include "platform/ui/TapArea.h"

#include <QMouseEvent>

namespace vx::platform::ui {

TapArea::TapArea(QWidget* parent) : Component(parent) {}

void TapArea::hoverChanged() { update(); }

void TapArea::enterEvent(QEnterEvent* event)
{
    Component::enterEvent(event);
    _hovered = true;
    hoverChanged();
}

void TapArea::leaveEvent(QEvent* event)
{
    Component::leaveEvent(event);
    _hovered = false;
    hoverChanged();
}

void TapArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        tap();
    }
}

} // namespace vx::platform::ui
