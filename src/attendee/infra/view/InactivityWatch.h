#pragma once

#include <QPointer>

QT_BEGIN_NAMESPACE
class QObject;
class QPoint;
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee {

class AttendeeMediator;

// Watches the attendee for inactivity on the shell's two timers: thirty
// minutes without a click inside the frame bring the inactivity alert, and
// thirty seconds more without a button send USER_INACTIVE. Every press in the
// application is also passed on as STAGE_CLICK.
class InactivityWatch {
public:
    explicit InactivityWatch(AttendeeMediator& mediator);
    ~InactivityWatch();
    InactivityWatch(const InactivityWatch&) = delete;
    InactivityWatch& operator=(const InactivityWatch&) = delete;

    // Starts hearing presses (once) and takes the timers' ticks.
    void setup();
    // From zero, as at the start.
    void restartTimer();
    // START_INACTIVITY_TIMER and STOP_INACTIVITY_TIMER.
    void startTimer();
    void stopTimer();

private:
    class PressFilter;

    void restartWatch();
    void stageClick(QWidget* target, const QPoint& globalPosition);
    void inactivityTick();
    void finalTick();

    AttendeeMediator& _mediator;
    QPointer<QObject> _filter; // a PressFilter, child of the frame
    bool _timerForcedToStop = false;
};

} // namespace vx::attendee
