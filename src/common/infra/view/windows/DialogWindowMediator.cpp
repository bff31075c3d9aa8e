#include "common/infra/view/windows/DialogWindowMediator.h"

#include "common/infra/view/windows/DialogWindow.h"
#include "platform/ui/Button.h"

namespace vx::infra {

using platform::ui::Event;

void DialogWindowMediator::prepare(DialogWindow& view, const DialogWindowNotificationPayload& payload)
{
    if (payload.width >= 0)
        view.setPreferredWidth(int(payload.width));
    if (payload.height >= 0)
        view.setPreferredHeight(int(payload.height));
    if (payload.maxHeight >= 0)
        view.setMaximumHeight(int(payload.maxHeight));
    if (payload.maxWidth >= 0)
        view.setMaximumWidth(int(payload.maxWidth));
}

void DialogWindowMediator::attached()
{
    DialogWindow* view = dialogWindow();
    if (!payload() || !view)
        return;
    QList<TitleWindowButtonObject> buttons;
    const std::weak_ptr<platform::mvc::Notifier> weak = weak_from_this();
    for (const DialogWindowButtonObject& object : payload()->popupButtons) {
        buttons << TitleWindowButtonObject(object.label, object.icon, [weak](Event& event) {
            if (const auto keep = std::static_pointer_cast<DialogWindowMediator>(weak.lock()))
                keep->buttonAction(event);
        });
    }
    view->setPopupButtons(buttons);
}

void DialogWindowMediator::init(Event*)
{
    DialogWindow* dialog = dialogWindow();
    if (const auto& data = payload(); data && dialog) {
        if (!data->image.isEmpty())
            dialog->setImage(data->image);
        if (!data->content.isEmpty())
            dialog->setContent(data->content);
        dialog->setImageSize(data->imageWidth >= 0 ? int(data->imageWidth) : -1,
                             data->imageHeight >= 0 ? int(data->imageHeight) : -1);
    }
    initDone();
}

void DialogWindowMediator::setupUnprivileged()
{
    if (!_isPopup)
        return;
    BaseTitleWindowI* window = titleWindow();
    const std::weak_ptr<void> owner = weak_from_this();
    for (QWidget* button : window->buttons()) {
        if (auto* dispatcher = dynamic_cast<platform::ui::EventDispatcher*>(button))
            dispatcher->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), owner,
                                         guarded([this](Event&) { closePopupHandler(); }));
    }
}

void DialogWindowMediator::buttonAction(Event& event)
{
    if (!payload() || !_isPopup)
        return;
    const QList<QWidget*> buttons = titleWindow()->buttons();
    const qsizetype index = buttons.indexOf(qobject_cast<QWidget*>(event.target()));
    if (index >= 0 && index < payload()->popupButtons.size()) {
        const DialogWindowButtonObject& clicked = payload()->popupButtons.at(index);
        if (!clicked.notificationName.isEmpty())
            sendNotification(clicked.notificationName, clicked.notificationPayload);
    }
    closePopupHandler();
}

void DialogWindowMediator::closePopupHandler(Event* event)
{
    if (event && payload() && !payload()->closeNotificationName.isEmpty())
        sendNotification(payload()->closeNotificationName, payload()->closeNotificationPayload);
    BaseMediator::closePopupHandler(event);
}

} // namespace vx::infra
