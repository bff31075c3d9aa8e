/*
 * Gives widgets a creation step, named view states and events that climb the parent chain. Qt's
 * polish event leads through event() to initialize(), which builds the children and then announces
 * it. A state change leaves one state, enters another, calls the stateChanged() hook and ends in
 * dispatchEvent(), which tells this component's listeners first and its ancestors after.
 */
#include "platform/ui/Component.h"

#include "platform/ui/CallLater.h"

#include <QEvent>
#include <stdexcept>

namespace vx::platform::ui {

Component::Component(QWidget* parent) : QWidget(parent), EventDispatcher(this) {}

Component::~Component() = default;

void Component::initialize()
{
    if (_creationComplete || _creating)
        return;
    _creating = true;
    createChildren();
    // Both flags settle before the event goes out, so a listener sees the component complete and a
    // second initialize() does nothing.
    _creating = false;
    _creationComplete = true;
    dispatchEvent(QString::fromLatin1(CREATION_COMPLETE));
}

bool Component::dispatchEvent(Event& event)
{
    event._target = this;
    // The chain is taken before any listener runs: a listener may reparent
    // or destroy widgets on it.
    std::vector<QPointer<Component>> chain;
    if (event.bubbles()) {
        // Plain QWidgets on the way up are passed over but do not break the chain.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* component = qobject_cast<Component*>(w))
                chain.emplace_back(component);
        }
    }
    QPointer<Component> self(this);
    notifyListeners(event);
    if (event.isPropagationStopped())
        return false;
    for (const auto& component : chain) {
        if (!component)
            continue;
        component->notifyListeners(event);
        if (event.isPropagationStopped())
            return false;
    }
    return true;
}

void Component::addState(State state)
{
    if (hasState(state.name()))
        throw std::invalid_argument("State defined twice: " + state.name().toStdString());
    _states.push_back(std::move(state));
}

bool Component::hasState(const QString& name) const
{
    return findState(name) != nullptr;
}

const State* Component::findState(const QString& name) const
{
    // The pointer returned goes into _states, so it holds only until addState() grows the vector.
    for (const auto& state : _states) {
        if (state.name() == name)
            return &state;
    }
    return nullptr;
}

void Component::setCurrentState(const QString& name)
{
    if (name == _currentState)
        return;
    // Checked before anything is left, so an unknown name keeps the current state and its
    // overrides.
    if (!name.isEmpty() && !hasState(name))
        throw std::invalid_argument("Undefined state: " + name.toStdString());
    const QString old = _currentState;
    // Leaving comes first so that the new state starts from base values: a title "base" shown as
    // "searching" is "base" again before the next state touches it.
    if (auto* leaving = const_cast<State*>(findState(old)))
        leaving->leave();
    _currentState = name;
    if (auto* entering = const_cast<State*>(findState(name)))
        entering->enter();
    stateChanged(old, name);
    dispatchEvent(QString::fromLatin1(CURRENT_STATE_CHANGE));
}

bool Component::isCurrentStateIn(const QString& group) const
{
    const State* state = findState(_currentState);
    return state && state->groups().contains(group);
}

void Component::resizeToWidth(int width)
{
    resize(width, resizeGetHeight(width));
}

int Component::resizeGetHeight(int)
{
    return height();
}

void Component::callLater(std::function<void()> call)
{
    ui::callLater(this, std::move(call));
}

void Component::finishAnimating()
{
    for (auto* child : findChildren<Component*>(Qt::FindDirectChildrenOnly))
        child->finishAnimating();
}

void Component::stateChanged(const QString&, const QString&) {}

bool Component::componentEvent(QEvent* event)
{
    return QWidget::event(event);
}

bool Component::event(QEvent* event)
{
    // Children exist before a subclass's componentEvent() sees the polish event.
    if (event->type() == QEvent::Polish)
        initialize();
    return componentEvent(event);
}

} // namespace vx::platform::ui
