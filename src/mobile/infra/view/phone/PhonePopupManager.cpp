/*
 * Puts a phone popup window on the host's popup layer and passes waiting requests on, one per
 * removal. Queuing opens nothing: a payload stays until popupRemoved sends it as OPEN_POPUP. The
 * current window is held through a QPointer, so it reads as null once deleted.
 */
#include "mobile/infra/view/phone/PhonePopupManager.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "mobile/infra/view/phone/GroupTitleWindow.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/PopupManager.h"

namespace vx::mobile {

PhonePopupManager& PhonePopupManager::instance(platform::mvc::ClientContext& context)
{
    return context.get<PhonePopupManager>();
}

std::shared_ptr<PhonePopupManager> PhonePopupManager::makeDefault()
{
    return std::shared_ptr<PhonePopupManager>(new PhonePopupManager);
}

void PhonePopupManager::queuePopup(std::shared_ptr<infra::PopupNotificationPayload> payload)
{
    // Dropping null here keeps hasPopups honest: a true answer means popupRemoved has a real
    // payload to send.
    if (payload)
        _queue.append(std::move(payload));
}

void PhonePopupManager::addPopUp(GroupTitleWindow* window, QWidget* host)
{
    if (!window || !host)
        return;
    _current = window;
    platform::ui::PopupManager* manager = platform::ui::PopupManager::of(host);
    const QSize application = manager->layer()->size();
    window->resize(application);
    // Must precede playOpening, which slides from where the window stands: at width 640 it runs
    // from x 640 to 0.
    window->move(application.width(), 0);
    manager->addPopup(window, false);
    window->playOpening();
}

void PhonePopupManager::popupRemoved(platform::mvc::Facade& facade)
{
    if (_queue.isEmpty()) {
        _current = nullptr;
        return;
    }
    // Taken off before sending, so an observer that calls back in finds this payload gone from the
    // queue.
    const auto next = _queue.takeFirst();
    facade.sendNotification(infra::InfraControlNotificationNames::OPEN_POPUP, next);
}

GroupTitleWindow* PhonePopupManager::currentPopup() const
{
    return qobject_cast<GroupTitleWindow*>(_current.data());
}

} // namespace vx::mobile
