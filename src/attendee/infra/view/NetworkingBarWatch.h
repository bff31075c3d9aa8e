#pragma once

#include <QPointer>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace vx::attendee {

class AttendeeMediator;

// Keeps the networking view's position in the main application proxy and
// tells the popups (NETWORKING_POSITION_CHANGED) whenever the networking and
// virtual-host bar moves.
class NetworkingBarWatch {
public:
    explicit NetworkingBarWatch(AttendeeMediator& mediator);
    ~NetworkingBarWatch();
    NetworkingBarWatch(const NetworkingBarWatch&) = delete;
    NetworkingBarWatch& operator=(const NetworkingBarWatch&) = delete;

    // Starts watching the bar (once it exists, once) and stores the position.
    void watch();

private:
    class MoveFilter;

    void computeNetworkingPosition();

    AttendeeMediator& _mediator;
    QPointer<QObject> _filter; // a MoveFilter, child of the bar
};

} // namespace vx::attendee
