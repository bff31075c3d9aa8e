// A tap as a person makes it: a press and a release at a point of a control,
// given to whatever widget of the window lies there, so that a part lying
// over the control takes the tap instead of it.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QWidget>

#include "platform/ui/StageHost.h"

#include <optional>

namespace vx::test {

// The widget of the control's window under a point of the control (its
// centre when none is given), or the window itself.
inline QWidget* widgetAt(QWidget* control, std::optional<QPoint> local = {})
{
    QWidget* top = control->window();
    const QPoint at = control->mapTo(top, local.value_or(control->rect().center()));
    QWidget* hit = top->childAt(at);
    return hit ? hit : top;
}

// Presses and releases the left button there; returns the widget that got
// the press.
inline QWidget* tap(QWidget* control, std::optional<QPoint> local = {})
{
    QWidget* top = control->window();
    const QPoint at = control->mapTo(top, local.value_or(control->rect().center()));
    QWidget* hit = widgetAt(control, local);
    const QPointF inHit = hit->mapFrom(top, at);
    const QPointF global = top->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, inHit, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inHit, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hit, &release);
    return hit;
}

// The same on a stage drawn scaled in its host's window: the press and the
// release go to the window at the place where the control shows, and the
// host hands them on as it does a person's.
inline void tapOnStage(platform::ui::StageHost& host, QWidget* control, std::optional<QPoint> local = {})
{
    auto* view = qobject_cast<QGraphicsView*>(host.window());
    QWidget* surface = view ? view->viewport() : host.window();
    const QPointF inWindow = host.toWindow(control, QPointF(local.value_or(control->rect().center())));
    const QPointF at = surface->mapFrom(host.window(), inWindow.toPoint());
    const QPointF global = surface->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &release);
}

} // namespace vx::test
