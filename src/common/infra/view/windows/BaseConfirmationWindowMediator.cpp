#include "common/infra/view/windows/BaseConfirmationWindowMediator.h"

namespace vx::infra {

using platform::ui::Event;

void BaseConfirmationWindowMediator::prepare(BaseConfirmationWindow& view,
                                             const ConfirmationWindowNotificationPayload& payload)
{
    view.setData(payload.viewData);
}

void BaseConfirmationWindowMediator::init(Event*)
{
    initDone();
}

void BaseConfirmationWindowMediator::setupUnprivileged()
{
    BaseConfirmationWindow* window = baseConfirmationWindow();
    if (!window)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    window->addEventListener(BaseConfirmationWindow::CONFIRM_EVENT, owner, guarded([this](Event&) { confirm(); }));
    window->addEventListener(BaseConfirmationWindow::DENY_EVENT, owner,
                             guarded([this](Event&) { closePopupHandler(); }));
    window->addEventListener(BaseConfirmationWindow::CLOSE_EVENT, owner, guarded([this](Event&) { close(); }));
}

void BaseConfirmationWindowMediator::confirm()
{
    if (const auto& data = payload()) {
        const platform::mvc::Notification& forward = data->forwardNotification;
        sendNotification(forward.getName(), forward.getBody(), forward.getType());
    } else {
        sendNotification(QString());
    }
    if (!payload() || payload()->closeAfterConfirm)
        close();
}

void BaseConfirmationWindowMediator::close()
{
    BaseMediator::closePopupHandler();
}

void BaseConfirmationWindowMediator::closePopupHandler(Event* event)
{
    // A refusal after the window went (a late key press, a second removal)
    // must not run the deny handler again.
    if (isClosed())
        return;
    if (payload() && payload()->denyFunctionHandler)
        payload()->denyFunctionHandler();
    BaseMediator::closePopupHandler(event);
}

} // namespace vx::infra
