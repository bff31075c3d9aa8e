#include "platform/runtime/DeviceKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>

namespace vx::platform::runtime {

BackKey& BackKey::instance()
{
    static BackKey key;
    return key;
}

BackKey::BackKey() = default;

void BackKey::install()
{
    if (_installed || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    _installed = true;
}

void BackKey::setHandler(std::function<bool()> handler, QObject* owner)
{
    _handler = std::move(handler);
    _owner = owner;
    install();
}

void BackKey::clearHandler()
{
    _handler = {};
    _owner = nullptr;
}

bool BackKey::isBackKey(int key) const
{
    return key == Qt::Key_Back || (_escapeIsBack && key == Qt::Key_Escape);
}

bool BackKey::handleKey(int key)
{
    if (!isBackKey(key) || !_handler || !_owner)
        return false;
    // The handler may replace itself: call a copy.
    const auto handler = _handler;
    return handler();
}

bool BackKey::eventFilter(QObject* watched, QEvent* event)
{
    // A key press reaches the filter once per widget it is offered to; only
    // the first offer, to the focus widget or the window, is taken.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && handleKey(key->key()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

OrientationWatch& OrientationWatch::instance()
{
    static OrientationWatch watch;
    return watch;
}

Orientation OrientationWatch::of(const QSize& size)
{
    return size.width() > size.height() ? Orientation::Landscape : Orientation::Portrait;
}

void OrientationWatch::watch(QObject* window)
{
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (window)
        window->installEventFilter(this);
}

void OrientationWatch::setSize(const QSize& size)
{
    const Orientation before = orientation();
    _aspect = of(size);
    update(before);
}

Orientation OrientationWatch::orientation() const
{
    return _lock.value_or(_aspect);
}

void OrientationWatch::lockTo(Orientation orientation)
{
    const Orientation before = this->orientation();
    _lock = orientation;
    update(before);
}

void OrientationWatch::unlock()
{
    const Orientation before = orientation();
    _lock.reset();
    update(before);
}

void OrientationWatch::reset()
{
    watch(nullptr);
    _aspect = Orientation::Portrait;
    _lock.reset();
}

void OrientationWatch::update(Orientation before)
{
    if (orientation() != before)
        emit orientationChanged(orientation());
}

bool OrientationWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window && event->type() == QEvent::Resize)
        setSize(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
}

} // namespace vx::platform::runtime
