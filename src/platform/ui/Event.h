#pragma once

#include <QPointer>
#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace vx::platform::ui {

// A named event. Components dispatch it to their own listeners and, when it
// bubbles, to the listeners of every component up the parent chain until a
// listener stops it. Subclass it for typed fields, or carry a type-exact body.
class Event {
public:
    explicit Event(QString type, bool bubbles = false, std::any data = {});
    virtual ~Event();

    const QString& type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    // The component that dispatched the event, and the one whose listeners
    // are running now.
    QObject* target() const { return _target; }
    QObject* currentTarget() const { return _currentTarget; }

    // No further components hear the event; the current one's listeners finish.
    void stopPropagation() { _propagationStopped = true; }
    // Not even the current component's remaining listeners hear it.
    void stopImmediatePropagation() { _propagationStopped = _immediateStopped = true; }
    bool isPropagationStopped() const { return _propagationStopped; }
    bool isImmediatePropagationStopped() const { return _immediateStopped; }

    const std::any& data() const { return _data; }
    // The body as exactly T; a body of another type throws std::bad_any_cast.
    template <typename T>
    T dataAs() const
    {
        return std::any_cast<T>(_data);
    }

private:
    friend class EventDispatcher;
    friend class Component;

    QString _type;
    bool _bubbles = false;
    std::any _data;
    QObject* _target = nullptr;
    QObject* _currentTarget = nullptr;
    bool _propagationStopped = false;
    bool _immediateStopped = false;
};

using EventCallback = std::function<void(Event&)>;
using ListenerId = quint64;

// Holds named-event listeners. A listener lives as long as its owner: a
// QObject (gone when it is destroyed) or a weak owner (gone when it expires);
// the dispatcher never keeps an owner alive. A null QObject owner means the
// listener lives as long as the dispatcher.
class EventDispatcher {
public:
    explicit EventDispatcher(QObject* self = nullptr);
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const QString& type, QObject* owner, EventCallback callback);
    ListenerId addEventListener(const QString& type, std::weak_ptr<void> owner, EventCallback callback);
    void removeEventListener(ListenerId id);
    // Removes every listener that the owner added.
    void removeEventListeners(const QObject* owner);
    bool hasEventListener(const QString& type) const;

    // Delivers the event to this dispatcher's listeners; Component adds
    // bubbling. Returns false when a listener stopped the event.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(const QString& type, bool bubbles = false, std::any data = {});

protected:
    // Runs this dispatcher's listeners of the event's type, in the order they
    // were added, over a copy of the list.
    void notifyListeners(Event& event);

private:
    struct Listener;
    void prune();

    QObject* _self = nullptr;
    std::vector<std::shared_ptr<Listener>> _listeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    ListenerId _nextId = 1;
};

} // namespace vx::platform::ui
