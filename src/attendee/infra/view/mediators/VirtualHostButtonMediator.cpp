#include "attendee/infra/view/mediators/VirtualHostButtonMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "platform/mvc/Notification.h"

namespace vx::attendee {

VirtualHostButtonMediator::VirtualHostButtonMediator(infra::EntityPK pk, VirtualHostButton* button, QWidget* container,
                                                     bool isPopup)
    : BaseMediator(std::move(pk), NAME, button, container, isPopup), _button(button)
{
}

std::shared_ptr<VirtualHostButtonMediator> VirtualHostButtonMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                             bool isPopup, const std::any& data)
{
    return createUsingComponent(pk, new VirtualHostButton(container), container, isPopup, data);
}

std::shared_ptr<VirtualHostButtonMediator> VirtualHostButtonMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                           VirtualHostButton* button,
                                                                                           QWidget* container,
                                                                                           bool isPopup, const std::any&)
{
    return registered(construct<VirtualHostButtonMediator>(pk, button, container, isPopup));
}

QStringList VirtualHostButtonMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << AttendeeNotificationNames::LOCATION_CHANGED;
}

void VirtualHostButtonMediator::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == AttendeeNotificationNames::LOCATION_CHANGED && _button) {
        _button->hide();
        _button->setCurrentState(VirtualHostButton::STOPPED);
    }
}

void VirtualHostButtonMediator::init(platform::ui::Event*) { initDone(); }

} // namespace vx::attendee
