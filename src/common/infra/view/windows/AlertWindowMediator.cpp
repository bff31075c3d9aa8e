#include "common/infra/view/windows/AlertWindowMediator.h"

#include "common/infra/view/windows/AlertWindow.h"

namespace vx::infra {

namespace {

std::shared_ptr<AlertWindowNotificationPayload> payloadOf(const std::any& data)
{
    if (!data.has_value())
        return nullptr;
    return std::any_cast<std::shared_ptr<AlertWindowNotificationPayload>>(data);
}

} // namespace

AlertWindowMediator::AlertWindowMediator(EntityPK pk, AlertWindow* view, QWidget* container, bool isPopup,
                                         std::shared_ptr<AlertWindowNotificationPayload> data)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _data(std::move(data))
{
}

std::shared_ptr<AlertWindowMediator> AlertWindowMediator::create(const EntityPK& pk, QWidget* container,
                                                                 bool isPopup, const std::any& data)
{
    auto* view = new AlertWindow;
    const auto payload = payloadOf(data);
    if (payload && !payload->label.isEmpty())
        view->btnLabel = payload->label;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

std::shared_ptr<AlertWindowMediator> AlertWindowMediator::createUsingComponent(const EntityPK& pk, AlertWindow* view,
                                                                               QWidget* container, bool isPopup,
                                                                               const std::any& data)
{
    return registered(construct<AlertWindowMediator>(pk, view, container, isPopup, payloadOf(data)));
}

AlertWindow* AlertWindowMediator::alertWindow() const
{
    return qobject_cast<AlertWindow*>(view());
}

void AlertWindowMediator::init(platform::ui::Event*)
{
    AlertWindow* alert = alertWindow();
    if (_data && alert) {
        BaseTitleWindowI* window = _isPopup ? titleWindow() : nullptr;
        if (window && !_data->label.isNull())
            window->setCloseBtnLabel(_data->label);
        if (window && !_data->icon)
            window->setCloseBtnIcon(false);
        if (window && !_data->title.isNull())
            window->setTitle(_data->title);
        alert->setMessage(_data->message, _data->html);
        if (_data->alternativeImage.has_value())
            alert->setAlternativeImage(_data->alternativeImage);
    }
    initDone();
}

void AlertWindowMediator::setupPrivileged()
{
    setupUnprivileged();
}

void AlertWindowMediator::setupUnprivileged()
{
    if (AlertWindow* alert = alertWindow()) {
        const std::weak_ptr<void> owner = weak_from_this();
        alert->addEventListener(AlertWindow::CLOSE_EVENT, owner,
                                guarded([this](platform::ui::Event& event) { closePopupHandler(&event); }));
    }
}

} // namespace vx::infra
