#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/ViewState.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace vx::platform::ui {

// The base of every view. On top of QWidget it carries named events that
// bubble up the parent chain, view states with overrides, two-phase creation,
// the width-in, height-out sizing protocol and deferred calls that die with
// the widget. event() is final so that what the base adds cannot be skipped;
// subclasses use componentEvent() or the usual per-event handlers.
class Component : public QWidget, public EventDispatcher {
    Q_OBJECT
public:
    // Event types the base dispatches (neither bubbles).
    static constexpr const char* CREATION_COMPLETE = "creationComplete";
    static constexpr const char* CURRENT_STATE_CHANGE = "currentStateChange";

    explicit Component(QWidget* parent = nullptr);
    ~Component() override;

    // Runs createChildren() once, then announces CREATION_COMPLETE. It runs
    // by itself when the widget is first polished (before it is first
    // shown); call it to complete a view that is never shown.
    void initialize();
    bool isCreationComplete() const { return _creationComplete; }

    // Delivers to this component's listeners, then, when the event bubbles,
    // to every Component up the parent chain until one stops it.
    bool dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;

    // States. An empty name is the base state, with no overrides.
    void addState(State state);
    bool hasState(const QString& name) const;
    const QString& currentState() const { return _currentState; }
    // Leaves the current state (undoing its overrides) and enters the new
    // one. An unknown name throws std::invalid_argument.
    void setCurrentState(const QString& name);
    // Whether the current state belongs to the group.
    bool isCurrentStateIn(const QString& group) const;

    // The parent offers a width; the component answers its height.
    void resizeToWidth(int width);

    // Runs the call on the next frame through the scheduler, unless this
    // component has been destroyed by then.
    void callLater(std::function<void()> call);

    // Brings every running transition of this component and of the components
    // under it to its end, so that grab() and tests see end states.
    virtual void finishAnimating();

protected:
    virtual void createChildren() {}
    // The height for the offered width; by default the current height.
    virtual int resizeGetHeight(int newWidth);
    virtual void stateChanged(const QString& oldState, const QString& newState);
    virtual bool componentEvent(QEvent* event);

    bool event(QEvent* event) final;

private:
    const State* findState(const QString& name) const;

    bool _creating = false;
    bool _creationComplete = false;
    std::vector<State> _states;
    QString _currentState;
};

} // namespace vx::platform::ui
