#include "common/infra/view/windows/AlertWindowMediator.h"

namespace vx::infra {

void AlertWindowMediator::prepare(AlertWindow& view, const AlertWindowNotificationPayload& payload)
{
    if (!payload.label.isEmpty())
        view.btnLabel = payload.label;
}

void AlertWindowMediator::init(platform::ui::Event*)
{
    AlertWindow* alert = alertWindow();
    if (const auto& data = payload(); data && alert) {
        BaseTitleWindowI* window = _isPopup ? titleWindow() : nullptr;
        if (window && !data->label.isNull())
            window->setCloseBtnLabel(data->label);
        if (window && !data->icon)
            window->setCloseBtnIcon(false);
        if (window && !data->title.isNull())
            window->setTitle(data->title);
        alert->setMessage(data->message, data->html);
        alert->setAlternativeImage(data->alternativeImage);
    }
    initDone();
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
