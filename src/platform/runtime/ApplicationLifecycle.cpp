#include "platform/runtime/ApplicationLifecycle.h"

#include <QGuiApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vx::platform::runtime {

namespace {
// Whether the guard was made from an object (even one gone by now), as
// opposed to an empty guard.
bool hasOwner(const std::weak_ptr<void>& guard)
{
    const std::weak_ptr<void> none;
    return guard.owner_before(none) || none.owner_before(guard);
}
} // namespace

ApplicationLifecycle& ApplicationLifecycle::instance()
{
    static ApplicationLifecycle lifecycle;
    return lifecycle;
}

ApplicationLifecycle::ApplicationLifecycle()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        _active = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setActive(state == Qt::ApplicationActive); });
    }
}

void ApplicationLifecycle::onActivate(std::function<void()> listener, std::weak_ptr<void> guard)
{
    const bool guarded = hasOwner(guard);
    _activate.append({std::move(listener), std::move(guard), guarded});
}

void ApplicationLifecycle::onDeactivate(std::function<void()> listener, std::weak_ptr<void> guard)
{
    const bool guarded = hasOwner(guard);
    _deactivate.append({std::move(listener), std::move(guard), guarded});
}

void ApplicationLifecycle::setActive(bool active)
{
    if (active == _active)
        return;
    _active = active;
    tell(active ? _activate : _deactivate);
}

void ApplicationLifecycle::tell(QList<Listener>& listeners)
{
    listeners.removeIf([](const Listener& l) { return l.guarded && l.guard.expired(); });
    // A copy: a listener may add or drop listeners.
    const QList<Listener> current = listeners;
    for (const Listener& l : current) {
        if (l.guarded && l.guard.expired())
            continue;
        l.call();
    }
}

void ApplicationLifecycle::exit()
{
    if (_exit)
        _exit();
    else
        QCoreApplication::quit();
}

void ApplicationLifecycle::setExitHandler(std::function<void()> handler)
{
    _exit = std::move(handler);
}

void ApplicationLifecycle::trimMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vx::platform::runtime
