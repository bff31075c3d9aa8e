#include "attendee/infra/view/InactivityWatch.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellTimer.h"
#include "platform/ui/Button.h"
#include "platform/ui/StageHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace vx::attendee {

using Names = AttendeeNotificationNames;

namespace {

mobile::MobileAccessLayer& access()
{
    return mobile::MobileAccessLayer::manager();
}

bool isInside(const QWidget* widget, const QWidget* ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

bool isButton(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || dynamic_cast<const platform::ui::Button*>(widget);
}

} // namespace

// Hears presses on the whole application; a child of the frame, so that it
// goes with it.
class InactivityWatch::PressFilter : public QObject {
public:
    using QObject::QObject;

    std::function<void(QWidget*, const QPoint&)> onPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's drawing surface hands its press on to the stage
        // widget under it: that widget is the one pressed, not the surface,
        // which lies outside every part of the stage.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && onPress
            && !platform::ui::StageHost::isHostSurface(watched)) {
            // A press travels up the parent chain while ignored: count it once.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse != _lastPress || mouse->timestamp() != _lastTimestamp) {
                _lastPress = mouse;
                _lastTimestamp = mouse->timestamp();
                onPress(static_cast<QWidget*>(watched), mouse->globalPosition().toPoint());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QMouseEvent* _lastPress = nullptr;
    quint64 _lastTimestamp = 0;
};

InactivityWatch::InactivityWatch(AttendeeMediator& mediator) : _mediator(mediator) {}

InactivityWatch::~InactivityWatch()
{
    if (_filter) {
        qApp->removeEventFilter(_filter);
        _filter->deleteLater();
    }
}

void InactivityWatch::setup()
{
    AttendeeInterface* frame = _mediator.attendee();
    if (frame && !_filter) {
        auto* filter = new PressFilter(frame->applicationUI());
        const std::weak_ptr<platform::mvc::Notifier> weak = _mediator.weak_from_this();
        filter->onPress = [this, weak](QWidget* target, const QPoint& at) {
            if (const auto keep = weak.lock()) {
                if (AttendeeInterface* f = _mediator.attendee(); f && isInside(target, f->applicationUI()))
                    restartWatch();
                stageClick(target, at);
            }
        };
        qApp->installEventFilter(filter);
        _filter = filter;
    }
    access().inactivityTimer().setTimerHandler(_mediator.guarded([this] { inactivityTick(); }));
    access().finalInactivityTimout().setTimerHandler(_mediator.guarded([this] { finalTick(); }));
}

void InactivityWatch::restartTimer()
{
    access().inactivityTimer().stop();
    access().inactivityTimer().reset();
    access().inactivityTimer().start();
}

void InactivityWatch::startTimer()
{
    _timerForcedToStop = false;
    access().inactivityTimer().stop();
    access().finalInactivityTimout().stop();
    access().inactivityTimer().start();
}

void InactivityWatch::stopTimer()
{
    _timerForcedToStop = true;
    access().inactivityTimer().stop();
    access().finalInactivityTimout().stop();
}

void InactivityWatch::restartWatch()
{
    if (_timerForcedToStop)
        return;
    access().inactivityTimer().reset();
    access().finalInactivityTimout().stop();
}

void InactivityWatch::stageClick(QWidget* target, const QPoint& globalPosition)
{
    if (isButton(target) && access().finalInactivityTimout().running()) {
        access().finalInactivityTimout().stop();
        restartWatch();
    }
    _mediator.sendNotification(Names::STAGE_CLICK, StageClickEvent{target, globalPosition});
}

void InactivityWatch::inactivityTick()
{
    _mediator.sendNotification(Names::SHOW_INACTIVITY_ALERT);
    access().finalInactivityTimout().start();
}

void InactivityWatch::finalTick()
{
    _mediator.sendNotification(infra::InfraControlNotificationNames::USER_INACTIVE,
                               AttendeeMediator::INACTIVITY_TIME_OUT);
}

} // namespace vx::attendee
