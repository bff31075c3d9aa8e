/*
 * Keeps one hidden host widget per location type and puts a fresh placeholder screen into it each
 * time a location of that type becomes pending. The base class matches the type and calls
 * enterLocation. The mediator owns the host and deletes it on removal or destruction, and guarded
 * pointers let it notice when Qt has deleted a widget first.
 */
#include "attendee/infra/view/mediators/PhoneLocationPlaceholderMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Component.h"

namespace vx::attendee {

using Names = AttendeeNotificationNames;

// locationType is not moved into the base, because nameFor reads it in the same argument list and
// the order of evaluation there is unspecified.
PhoneLocationPlaceholderMediator::PhoneLocationPlaceholderMediator(infra::EntityPK pk, QString locationType,
                                                                   platform::ui::Component* view,
                                                                   AttendeeInterface* frame)
    : PhoneLocationScreen(locationType, frame, std::move(pk), nameFor(locationType), view),
      _frameView(frame ? frame->applicationUI() : nullptr), _host(view)
{
}

// Covers a mediator dropped without being removed. After onRemove the guarded pointer is null, and
// this delete does nothing.
PhoneLocationPlaceholderMediator::~PhoneLocationPlaceholderMediator()
{
    delete _host.data();
}

QString PhoneLocationPlaceholderMediator::nameFor(const QString& locationType)
{
    return QString::fromLatin1(QUALIFIED_NAME) + u'.' + locationType;
}

std::shared_ptr<PhoneLocationPlaceholderMediator> PhoneLocationPlaceholderMediator::createUsingComponent(
    const infra::EntityPK& pk, const QString& locationType, AttendeeInterface* frame)
{
    // Beside the location area, in the main area that slides aside for the
    // side menu, so that the screen moves with it.
    QWidget* area = frame ? frame->locationLoader() : nullptr;
    // Without a frame the host has no parent; it then stays hidden, since enterLocation returns
    // early when there is no frame view.
    QWidget* parent = area && area->parentWidget() ? area->parentWidget() : frame ? frame->applicationUI() : nullptr;
    auto* host = new platform::ui::Component(parent);
    host->setObjectName(nameFor(locationType));
    host->hide();
    host->initialize();
    return registered(construct<PhoneLocationPlaceholderMediator>(pk, locationType, host, frame));
}

void PhoneLocationPlaceholderMediator::onRemove()
{
    BaseMediator::onRemove();
    delete _host.data();
}

void PhoneLocationPlaceholderMediator::init(platform::ui::Event*)
{
    initDone();
}

void PhoneLocationPlaceholderMediator::enterLocation(const infra::ChangeLocationPayload& location)
{
    if (!_host || !_frameView)
        return;
    // Over the frame's location area, where the location's own screen goes.
    QWidget* area = frame() ? frame()->locationLoader() : nullptr;
    QWidget* parent = _host->parentWidget();
    QRect place = parent ? parent->rect() : _frameView->rect();
    // mapTo needs the host's parent to be the area's parent or an ancestor of it. When they are
    // the same widget, an area at (0, 40) sized 360 by 600 gives exactly that rectangle. An area
    // not laid out yet is empty, and the parent's whole rectangle is used below.
    if (area && parent && area->parentWidget())
        place = QRect(area->parentWidget()->mapTo(parent, area->geometry().topLeft()), area->size());
    if (place.isEmpty() && parent)
        place = parent->rect();
    // Entering the same type again replaces the earlier screen; on the first entry the pointer is
    // null and nothing is deleted.
    delete _screen.data();
    _host->setGeometry(place);
    // The screen announces the location shown once it is on screen.
    _screen = new LocationPlaceholderModule(_host);
    _screen->setLocation(std::make_shared<infra::ChangeLocationPayload>(location));
    _screen->setGeometry(_host->rect());
    _screen->initialize();
    _screen->show();
    // A child of a hidden widget does not appear until its parent does, so the screen becomes
    // visible only here, with its location and geometry already set.
    _host->show();
    _host->raise();
    platform::runtime::BusyIndicator::instance().removeBusyCursor(true);
    sendNotification(Names::HIDE_MENU);
    sendNotification(Names::PHONE_HIDE_BACKGROUND_SHADOW);
}

} // namespace vx::attendee
