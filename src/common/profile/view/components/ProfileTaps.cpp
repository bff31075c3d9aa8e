/*
 * Runs a callback when the mouse button is released inside a widget, by way of an event filter
 * that is the widget's own child.
 */
#include "common/profile/view/components/ProfileTaps.h"

#include <QMouseEvent>
#include <QWidget>

namespace vx::common::profile {

TapFilter::TapFilter(QWidget* target, std::function<void()> tapped) : QObject(target), _tapped(std::move(tapped))
{
    target->installEventFilter(this);
}

bool TapFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* widget = static_cast<QWidget*>(watched);
        // Qt sends the release to the widget where the press began, even with the pointer now
        // outside, hence the rectangle test.
        if (widget->isEnabled() && widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()) && _tapped)
            _tapped();
        return true;
    }
    return false;
}

void onTap(QWidget* target, std::function<void()> tapped)
{
    if (!target)
        return;
    for (QObject* child : target->children())
        if (auto* filter = dynamic_cast<TapFilter*>(child)) {
            target->removeEventFilter(filter);
            delete filter;
        }
    new TapFilter(target, std::move(tapped));
}

} // namespace vx::common::profile
