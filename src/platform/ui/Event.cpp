/*
 * Keeps listeners by event type and runs them when an event is dispatched. Adding and removing
 * listeners both call prune(), which drops entries that are marked removed or whose owner is gone,
 * so dead entries go as the list is used and not at the moment an owner dies. dispatchEvent sets
 * the target and leaves the rest to notifyListeners, which walks a snapshot because a callback may
 * change the list or destroy the dispatcher.
 */
#include "platform/ui/Event.h"

#include <QObject>
#include <algorithm>

namespace vx::platform::ui {

Event::Event(QString type, bool bubbles, std::any data)
    : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data))
{
}

Event::~Event() = default;

// Shared between _listeners and the snapshot of a running dispatch, so a removed flag set by one
// callback is seen before the next one runs.
struct EventDispatcher::Listener {
    ListenerId id = 0;
    QString type;
    // Tells a listener without an owner from one whose QObject has died; object is null in both
    // cases.
    enum class OwnerKind { None, Object, Weak } ownerKind = OwnerKind::None;
    QPointer<QObject> object;
    std::weak_ptr<void> weak;
    EventCallback callback;
    bool removed = false;

    bool ownerGone() const
    {
        switch (ownerKind) {
        case OwnerKind::None:
            return false;
        case OwnerKind::Object:
            return object.isNull();
        case OwnerKind::Weak:
            return weak.expired();
        }
        return true;
    }
};

EventDispatcher::EventDispatcher(QObject* self) : _self(self) {}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addEventListener(const QString& type, QObject* owner, EventCallback callback)
{
    prune();
    auto listener = std::make_shared<Listener>();
    listener->id = _nextId++;
    listener->type = type;
    if (owner) {
        listener->ownerKind = Listener::OwnerKind::Object;
        listener->object = owner;
    }
    listener->callback = std::move(callback);
    _listeners.push_back(listener);
    return listener->id;
}

ListenerId EventDispatcher::addEventListener(const QString& type, std::weak_ptr<void> owner, EventCallback callback)
{
    prune();
    auto listener = std::make_shared<Listener>();
    listener->id = _nextId++;
    listener->type = type;
    listener->ownerKind = Listener::OwnerKind::Weak;
    listener->weak = std::move(owner);
    listener->callback = std::move(callback);
    _listeners.push_back(listener);
    return listener->id;
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    for (auto& listener : _listeners) {
        // Marked before it is erased: prune() shortens only _listeners, while a dispatch in
        // progress still holds the entry and checks the flag.
        if (listener->id == id)
            listener->removed = true;
    }
    prune();
}

void EventDispatcher::removeEventListeners(const QObject* owner)
{
    for (auto& listener : _listeners) {
        // The kind check keeps a null argument from matching listeners added without an owner.
        // Weak owners are not matched here; those go by id or by expiring.
        if (listener->ownerKind == Listener::OwnerKind::Object && listener->object == owner)
            listener->removed = true;
    }
    prune();
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    // Owners may have died since the last prune(), so the list alone does not give the answer.
    return std::any_of(_listeners.begin(), _listeners.end(), [&](const auto& listener) {
        return !listener->removed && !listener->ownerGone() && listener->type == type;
    });
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event._target = _self;
    notifyListeners(event);
    return !event.isPropagationStopped();
}

bool EventDispatcher::dispatchEvent(const QString& type, bool bubbles, std::any data)
{
    Event event(type, bubbles, std::move(data));
    // Goes through the virtual overload, so a subclass's delivery applies here too.
    return dispatchEvent(event);
}

void EventDispatcher::notifyListeners(Event& event)
{
    event._currentTarget = _self;
    // Once a callback has destroyed the dispatcher, no member may be read, so the check needs this
    // local.
    const std::weak_ptr<bool> alive = _alive;
    // A listener added during the dispatch is not in this copy and first hears the next event.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) {
        if (event.isImmediatePropagationStopped())
            break;
        if (listener->removed || listener->type != event.type() || listener->ownerGone())
            continue;
        // A copy: the callback may remove itself.
        const auto callback = listener->callback;
        callback(event);
        if (alive.expired())
            return; // a listener destroyed this dispatcher
    }
    prune();
}

void EventDispatcher::prune()
{
    std::erase_if(_listeners, [](const auto& listener) { return listener->removed || listener->ownerGone(); });
}

} // namespace vx::platform::ui
