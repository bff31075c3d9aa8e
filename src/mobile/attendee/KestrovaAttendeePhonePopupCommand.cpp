/*
 * Opens popups in a phone title window, or queues them while the phone popup manager still holds
 * one. Requests enter through execute(), whose table sends alerts and infos to openPhoneWindow()
 * and the rest to the base; openPhoneWindow() builds a payload and hands it to openPopup(). On
 * closing, removePopup() lets the base take the popup down and only then tells the manager. Both
 * paths must reach the manager of the same context, since the queue is held there.
 */
#include "mobile/attendee/KestrovaAttendeePhonePopupCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/windows/AlertWindowMediator.h"
#include "mobile/attendee/AttendeeDefaultWindowEffects.h"
#include "mobile/infra/view/phone/GroupTitleWindow.h"
#include "mobile/infra/view/phone/PhonePopupManager.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

#include <QWidget>
#include <stdexcept>

namespace vx::mobile {

using infra::InfraControlNotificationNames;
using platform::mvc::Notification;

void KestrovaAttendeePhonePopupCommand::execute(const Notification& notification)
{
    using Names = InfraControlNotificationNames;
    using Self = KestrovaAttendeePhonePopupCommand;
    using Alert = std::shared_ptr<infra::AlertWindowNotificationPayload>;
    // Alerts and infos open in the phone's own window; the rest as the base opens them.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::OPEN_ALERT_WINDOW, [](Self& self, const Alert& alert) { self.openPhoneWindow(alert, true); })
            .on(Names::OPEN_INFO_WINDOW, [](Self& self, const Alert& alert) { self.openPhoneWindow(alert, false); })
            .otherwise([](Self& self, const Notification& n) { self.PopupCommand::execute(n); });
    // The throws in openPopup() end here when the call came through execute(): a missing key, host
    // or mediator becomes a log line, and the sender sees no exception.
    try {
        table.dispatch(*this, notification);
    } catch (const platform::mvc::BodyTypeError&) {
        // A body of the wrong type is passed on to the sender; this handler stands before the
        // general one, which would only log it.
        throw;
    } catch (const std::exception& error) {
        logger().error(QStringLiteral("{0} failed: {1}"), notification.getName(), QString::fromUtf8(error.what()));
    }
}

platform::mvc::CommandClass KestrovaAttendeePhonePopupCommand::ownClass() const
{
    return platform::mvc::CommandClass::of<KestrovaAttendeePhonePopupCommand>();
}

void KestrovaAttendeePhonePopupCommand::openPopup(const std::shared_ptr<infra::PopupNotificationPayload>& payload)
{
    if (!payload || !payload->pk)
        throw std::invalid_argument("popup payload without a key");
    PhonePopupManager& phone = PhonePopupManager::instance(facade()->context());
    // Tested before anything touches the payload: a queued one keeps its key without a suffix and
    // has not yet been checked for a duplicate.
    if (phone.hasPopups()) {
        phone.queuePopup(payload);
        return;
    }
    if (payload->unique && checkIfExists(payload->mediatorClassName, *payload->pk))
        return;
    if (!payload->unique) {
        // With the counter at 4, a key "a" becomes "a5", so repeated requests of one kind get
        // different keys. The suffix is written into the caller's payload, not into a copy.
        ++nonUniqueCounter;
        payload->pk->pk += QString::number(nonUniqueCounter);
    }
    // Host and mediator are checked before the window is made, so neither failure leaves a window
    // behind.
    QWidget* host = popupHost();
    if (!host)
        throw std::logic_error("no popup host");
    const auto mediator = payload->mediatorClass.create(*payload->pk, payload->container, true, payload->data);
    if (!mediator)
        throw std::invalid_argument("popup payload without a mediator class");
    auto* view = qobject_cast<QWidget*>(mediator->getViewComponent());

    infra::BaseTitleWindowI* window = generateTitleWindow();
    window->setTitle(payload->title);
    addContentToTitleWindow(window, view);
    if (infra::PopableComponentI* popable = mediator->popableComponent())
        window->setButtons(popable->popupButtons());
    window->setShowCloseIcon(payload->showCloseIcon);
    window->setIconSource(payload->iconSource);
    window->setHasTitleSeparatorLine(payload->hasTitleSeparatorLine);
    // The cast holds because generateTitleWindow() makes a GroupTitleWindow; an override that
    // returns another type would break this and addContentToTitleWindow().
    phone.addPopUp(static_cast<GroupTitleWindow*>(window), host);
}

std::shared_ptr<infra::DefaultWindowEffectsI> KestrovaAttendeePhonePopupCommand::defaultWindowEffects() const
{
    // A table of its own, which no phone popup uses.
    static const auto table = std::make_shared<AttendeeDefaultWindowEffects>();
    return table;
}

infra::BaseTitleWindowI* KestrovaAttendeePhonePopupCommand::generateTitleWindow()
{
    return new GroupTitleWindow;
}

void KestrovaAttendeePhonePopupCommand::addContentToTitleWindow(infra::BaseTitleWindowI* window, QWidget* view)
{
    static_cast<GroupTitleWindow*>(window)->addElement(view);
}

void KestrovaAttendeePhonePopupCommand::removePopup(const std::shared_ptr<infra::PopableMediatorI>& mediator)
{
    if (!mediator)
        return;
    infra::BaseTitleWindowI* window = nullptr;
    // A logic_error from titleWindow() counts as having no window, so that the removal below still
    // takes place.
    try {
        window = mediator->titleWindow();
    } catch (const std::logic_error&) {
        window = nullptr;
    }
    if (auto* phoneWindow = window ? qobject_cast<GroupTitleWindow*>(window->widget()) : nullptr)
        phoneWindow->GC = true;
    PopupCommand::removePopup(mediator);
    const auto own = facade();
    PhonePopupManager::instance(own->context()).popupRemoved(*own);
}

void KestrovaAttendeePhonePopupCommand::openPhoneWindow(
    const std::shared_ptr<infra::AlertWindowNotificationPayload>& alertPayload, bool modal)
{
    if (!alertPayload)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->modal = modal;
    payload->mediatorClass = infra::MediatorClass::of<infra::AlertWindowMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::ALERT_WINDOW;
    payload->pk = infra::EntityPK(globalPK());
    // Sends the alert through the counter branch of openPopup(), past the duplicate test: two
    // equal alerts get two keys.
    payload->unique = false;
    payload->showMinimizeIcon = false;
    payload->data = alertPayload;
    openPopup(payload);
}

} // namespace vx::mobile
