#include "common/infra/view/windows/DialogWindowMediator.h"

#include "common/infra/view/windows/DialogWindow.h"
#include "platform/ui/Button.h"

namespace vx::infra {

using platform::ui::Event;

namespace {

std::shared_ptr<DialogWindowNotificationPayload> payloadOf(const std::any& data)
{
    if (!data.has_value())
        return nullptr;
    return std::any_cast<std::shared_ptr<DialogWindowNotificationPayload>>(data);
}

} // namespace

DialogWindowMediator::DialogWindowMediator(EntityPK pk, DialogWindow* view, QWidget* container, bool isPopup,
                                           std::shared_ptr<DialogWindowNotificationPayload> data)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _data(std::move(data))
{
}

std::shared_ptr<DialogWindowMediator> DialogWindowMediator::create(const EntityPK& pk, QWidget* container,
                                                                   bool isPopup, const std::any& data)
{
    auto* view = new DialogWindow;
    if (const auto payload = payloadOf(data)) {
        if (payload->width >= 0)
            view->setPreferredWidth(int(payload->width));
        if (payload->height >= 0)
            view->setPreferredHeight(int(payload->height));
        if (payload->maxHeight >= 0)
            view->setMaximumHeight(int(payload->maxHeight));
        if (payload->maxWidth >= 0)
            view->setMaximumWidth(int(payload->maxWidth));
    }
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

std::shared_ptr<DialogWindowMediator> DialogWindowMediator::createUsingComponent(const EntityPK& pk,
                                                                                 DialogWindow* view,
                                                                                 QWidget* container, bool isPopup,
                                                                                 const std::any& data)
{
    const auto payload = payloadOf(data);
    auto mediator = construct<DialogWindowMediator>(pk, view, container, isPopup, payload);
    if (payload && view) {
        QList<TitleWindowButtonObject> buttons;
        const std::weak_ptr<platform::mvc::Notifier> weak = mediator;
        for (const DialogWindowButtonObject& object : payload->popupButtons) {
            buttons << TitleWindowButtonObject(object.label, object.icon, [weak](Event& event) {
                if (const auto keep = std::static_pointer_cast<DialogWindowMediator>(weak.lock()))
                    keep->buttonAction(event);
            });
        }
        view->setPopupButtons(buttons);
    }
    return registered(mediator);
}

DialogWindow* DialogWindowMediator::dialogWindow() const
{
    return qobject_cast<DialogWindow*>(view());
}

void DialogWindowMediator::init(Event*)
{
    DialogWindow* dialog = dialogWindow();
    if (_data && dialog) {
        if (!_data->image.isEmpty())
            dialog->setImage(_data->image);
        if (!_data->content.isEmpty())
            dialog->setContent(_data->content);
        dialog->setImageSize(_data->imageWidth >= 0 ? int(_data->imageWidth) : -1,
                             _data->imageHeight >= 0 ? int(_data->imageHeight) : -1);
    }
    initDone();
}

void DialogWindowMediator::setupPrivileged()
{
    setupUnprivileged();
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
    if (!_data || !_isPopup)
        return;
    const QList<QWidget*> buttons = titleWindow()->buttons();
    const qsizetype index = buttons.indexOf(qobject_cast<QWidget*>(event.target()));
    if (index >= 0 && index < _data->popupButtons.size()) {
        const DialogWindowButtonObject& clicked = _data->popupButtons.at(index);
        if (!clicked.notificationName.isEmpty())
            sendNotification(clicked.notificationName, clicked.notificationPayload);
    }
    closePopupHandler();
}

void DialogWindowMediator::closePopupHandler(Event* event)
{
    if (event && _data && !_data->closeNotificationName.isEmpty())
        sendNotification(_data->closeNotificationName, _data->closeNotificationPayload);
    BaseMediator::closePopupHandler(event);
}

} // namespace vx::infra
