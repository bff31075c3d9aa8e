/*
 * Turns forwarded pointer events into over and down flags and a click verdict. _pressed remembers
 * a held left press while _down follows the pointer, so dragging out clears _down and returning
 * restores it.
 */
#include "platform/ui/PressTracker.h"

#include <QMouseEvent>
#include <QWidget>

namespace vx::platform::ui {

PressTracker::PressTracker(QWidget& owner, std::function<void()> changed)
    : _owner(owner), _changed(std::move(changed))
{
}

QString PressTracker::state() const
{
    if (!_owner.isEnabled())
        return QStringLiteral("disabled");
    if (_down)
        return QStringLiteral("down");
    if (_over)
        return QStringLiteral("over");
    return QStringLiteral("up");
}

void PressTracker::set(bool over, bool down)
{
    if (over == _over && down == _down)
        return;
    // Both flags are stored before the callback, so state() read from it is already current.
    _over = over;
    _down = down;
    if (_changed)
        _changed();
}

void PressTracker::enter()
{
    set(true, _pressed);
}

void PressTracker::leave()
{
    set(false, false);
}

bool PressTracker::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    _pressed = true;
    set(_over, true);
    return true;
}

void PressTracker::move(const QMouseEvent& event)
{
    if (!_pressed)
        return;
    const bool inside = _owner.rect().contains(event.position().toPoint());
    set(inside, inside);
}

PressTracker::Release PressTracker::release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !_pressed)
        return Release::Ignored;
    _pressed = false;
    // In an owner 100 pixels wide, x = 99.4 rounds to 99 and can click; 99.6 rounds to 100,
    // outside the rect.
    const bool inside = _owner.rect().contains(event.position().toPoint());
    set(_over, false);
    return inside ? Release::Click : Release::Outside;
}

void PressTracker::drop()
{
    // Written directly, not through set(), so no callback runs; _over is kept.
    _pressed = false;
    _down = false;
}

} // namespace vx::platform::ui
