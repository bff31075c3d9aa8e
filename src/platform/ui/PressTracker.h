#pragma once

#include <QString>

#include <functional>

class QMouseEvent;
class QWidget;

namespace vx::platform::ui {

// What a pressable widget knows of the pointer: whether it is over the
// widget, and whether a left press held on it is down. The widget forwards
// its pointer events; each change of over or down calls back once, so the
// widget repaints or restyles. A press that leaves comes back down when it
// returns; a release inside completes a click.
class PressTracker {
public:
    enum class Release { Ignored, Outside, Click };

    PressTracker(QWidget& owner, std::function<void()> changed);

    bool isOver() const { return _over; }
    bool isDown() const { return _down; }
    // "disabled", "down", "over" or "up".
    QString state() const;

    void enter();
    void leave();
    // False for a button other than the left one: the owner ignores the event.
    bool press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    Release release(const QMouseEvent& event);
    // The owner was disabled: a held press is dropped without a click.
    void drop();

private:
    void set(bool over, bool down);

    QWidget& _owner;
    std::function<void()> _changed;
    bool _over = false;
    bool _down = false;
    bool _pressed = false;
};

} // namespace vx::platform::ui
