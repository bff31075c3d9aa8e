/*
 * Runs the window in which a user writes a message to another one. The payload's values are kept
 * at construction, init hands the name to the view, and setupUnprivileged ties the button and the
 * text field to send and updateSendButton. Both of these apply the same test for blank text, so
 * the button's state and what is really sent agree.
 */
#include "common/profile/view/mediators/SendMessageWindowMediator.h"

#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "common/mobileInput/MobileTextArea.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/profile/ProfileNotificationNames.h"

namespace vx::common::profile {

SendMessageWindowMediator::SendMessageWindowMediator(infra::EntityPK pk, SendMessageWindow* view, QWidget* container,
                                                     bool isPopup, PayloadPtr data)
    : PopupMediator(std::move(pk), view, container, isPopup, data)
{
    // Without a payload the session stays null, the conversation id 0 and the name empty.
    if (data) {
        _userSession = data->userSession;
        _conversationId = data->conversationId;
        _userName = data->userName;
    }
}

void SendMessageWindowMediator::init(platform::ui::Event*)
{
    SendMessageWindow* view = messageWindow();
    if (!view)
        return;
    view->initialize();
    view->setUserName(_userName);
    initDone();
}

void SendMessageWindowMediator::setupUnprivileged()
{
    SendMessageWindow* view = messageWindow();
    if (!view)
        return;
    view->addEventListener(SendMessageWindow::SEND_CLICKED, view, guarded([this](platform::ui::Event&) { send(); }));
    QObject::connect(view->messageText(), &mobileInput::MobileTextWrapper::textChanged, view,
                     guarded([this] { updateSendButton(); }));
    // textChanged reports later edits only, so the state for the text present at the start is set
    // by hand.
    updateSendButton();
    view->messageText()->setFocus();
}

void SendMessageWindowMediator::updateSendButton()
{
    SendMessageWindow* view = messageWindow();
    infra::BaseTitleWindowI* window = titleWindow();
    if (!view || !window)
        return;
    // An empty message has nothing to send: Send is drawn disabled until there is text.
    const bool hasText = !view->messageText()->text().trimmed().isEmpty();
    // The buttons belong to the title window, not to the view, so Send is found by its object
    // name; renaming that object would leave it enabled for blank text.
    for (QWidget* button : window->buttons())
        if (button && button->objectName() == QLatin1String("sendBtn"))
            button->setEnabled(hasText);
}

void SendMessageWindowMediator::send()
{
    SendMessageWindow* view = messageWindow();
    if (!view)
        return;
    const QString text = view->messageText()->text();
    // Tested again because send is public and can be reached without the button.
    if (text.trimmed().isEmpty())
        return;
    sendNotification(ProfileNotificationNames::SEND_MESSAGE,
                     std::make_shared<SendMessageWindowNotificationPayload>(
                         _userSession, text, view->messageChekbox()->isSelected(), _conversationId));
    closePopupHandler();
}

} // namespace vx::common::profile
