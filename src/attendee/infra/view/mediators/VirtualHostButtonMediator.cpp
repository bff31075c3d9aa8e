/*
 * Hides the virtual-host button and puts it in its stopped state when the location changes. The
 * create functions register a mediator around a new or given button, and the notification table
 * routes LOCATION_CHANGED to the reset. Initialisation has no work of its own.
 */
#include "attendee/infra/view/mediators/VirtualHostButtonMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee {

VirtualHostButtonMediator::VirtualHostButtonMediator(infra::EntityPK pk, VirtualHostButton* button, QWidget* container,
                                                     bool isPopup)
    : NotificationTableMediator(std::move(pk), NAME, button, container, isPopup), _button(button)
{
}

std::shared_ptr<VirtualHostButtonMediator> VirtualHostButtonMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                             bool isPopup, const std::any& data)
{
    // The container becomes the new button's Qt parent, popup or not, so a non-null container
    // deletes the button along with itself.
    return createUsingComponent(pk, new VirtualHostButton(container), container, isPopup, data);
}

std::shared_ptr<VirtualHostButtonMediator> VirtualHostButtonMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                           VirtualHostButton* button,
                                                                                           QWidget* container,
                                                                                           bool isPopup, const std::any&)
{
    return registered(construct<VirtualHostButtonMediator>(pk, button, container, isPopup));
}

const platform::mvc::NotificationTable<VirtualHostButtonMediator>& VirtualHostButtonMediator::notifications()
{
    using Self = VirtualHostButtonMediator;
    // Built on the first call and shared by every instance. The handler receives the mediator as
    // an argument, so the table holds no pointer to one.
    static const auto table =
        platform::mvc::NotificationTable<Self>().on(AttendeeNotificationNames::LOCATION_CHANGED, [](Self& self) {
            // The QPointer turns null when the button is destroyed, which can happen before a
            // later location change arrives.
            if (!self._button)
                return;
            self._button->hide();
            self._button->setCurrentState(VirtualHostButton::STOPPED);
        });
    return table;
}

void VirtualHostButtonMediator::init(platform::ui::Event*) { initDone(); }

} // namespace vx::attendee
