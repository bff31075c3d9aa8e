#include "common/infra/view/windows/BaseConfirmationWindowMediator.h"

#include "common/infra/view/windows/BaseConfirmationWindow.h"

namespace vx::infra {

using platform::ui::Event;

namespace {

std::shared_ptr<ConfirmationWindowNotificationPayload> payloadOf(const std::any& data)
{
    if (!data.has_value())
        return nullptr;
    return std::any_cast<std::shared_ptr<ConfirmationWindowNotificationPayload>>(data);
}

} // namespace

BaseConfirmationWindowMediator::BaseConfirmationWindowMediator(EntityPK pk, BaseConfirmationWindow* view,
                                                               QWidget* container, bool isPopup,
                                                               platform::mvc::Notification forwardNotification,
                                                               std::function<void()> denyFunctionHandler,
                                                               bool closeAfterConfirm)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup),
      _forwardNotification(std::move(forwardNotification)), _denyFunctionHandler(std::move(denyFunctionHandler)),
      _closeAfterConfirm(closeAfterConfirm)
{
}

std::shared_ptr<BaseConfirmationWindowMediator>
BaseConfirmationWindowMediator::create(const EntityPK& pk, QWidget* container, bool isPopup, const std::any& data)
{
    auto* view = new BaseConfirmationWindow;
    if (const auto payload = payloadOf(data))
        view->setData(payload->viewData);
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

std::shared_ptr<BaseConfirmationWindowMediator>
BaseConfirmationWindowMediator::createUsingComponent(const EntityPK& pk, BaseConfirmationWindow* view,
                                                     QWidget* container, bool isPopup, const std::any& data)
{
    const auto payload = payloadOf(data);
    platform::mvc::Notification forward = payload ? payload->forwardNotification : platform::mvc::Notification(QString());
    return registered(construct<BaseConfirmationWindowMediator>(
        pk, view, container, isPopup, std::move(forward), payload ? payload->denyFunctionHandler : nullptr,
        payload ? payload->closeAfterConfirm : true));
}

BaseConfirmationWindow* BaseConfirmationWindowMediator::baseConfirmationWindow() const
{
    return qobject_cast<BaseConfirmationWindow*>(view());
}

void BaseConfirmationWindowMediator::init(Event*)
{
    initDone();
}

void BaseConfirmationWindowMediator::setupPrivileged()
{
    setupUnprivileged();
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
    sendNotification(_forwardNotification.getName(), _forwardNotification.getBody(), _forwardNotification.getType());
    if (_closeAfterConfirm)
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
    if (_denyFunctionHandler)
        _denyFunctionHandler();
    BaseMediator::closePopupHandler(event);
}

} // namespace vx::infra
