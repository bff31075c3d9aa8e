#include "attendee/infra/view/NetworkingBarWatch.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"

#include <QEvent>
#include <QWidget>

namespace vx::attendee {

// Hears the moves of the bar it is a child of.
class NetworkingBarWatch::MoveFilter : public QObject {
public:
    using QObject::QObject;

    std::function<void()> onMoved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move && watched == parent() && onMoved)
            onMoved();
        return QObject::eventFilter(watched, event);
    }
};

NetworkingBarWatch::NetworkingBarWatch(AttendeeMediator& mediator) : _mediator(mediator) {}

NetworkingBarWatch::~NetworkingBarWatch()
{
    if (_filter)
        _filter->deleteLater();
}

void NetworkingBarWatch::watch()
{
    AttendeeInterface* frame = _mediator.attendee();
    QWidget* bar = frame ? frame->networkingAndVirtualHostBar() : nullptr;
    if (bar && !_filter) {
        auto* filter = new MoveFilter(bar);
        filter->onMoved = _mediator.guarded([this] {
            computeNetworkingPosition();
            if (const auto main = _mediator.mainApplicationProxy())
                _mediator.sendNotification(AttendeeNotificationNames::NETWORKING_POSITION_CHANGED,
                                           main->networkingCoordinates().toPoint());
        });
        bar->installEventFilter(filter);
        _filter = filter;
    }
    computeNetworkingPosition();
}

void NetworkingBarWatch::computeNetworkingPosition()
{
    AttendeeInterface* frame = _mediator.attendee();
    QWidget* networking = frame ? frame->networkingView() : nullptr;
    const auto main = _mediator.mainApplicationProxy();
    if (!networking || !main)
        return;
    main->setNetworkingCoordinates(QPointF(networking->mapTo(networking->window(), QPoint())));
}

} // namespace vx::attendee
