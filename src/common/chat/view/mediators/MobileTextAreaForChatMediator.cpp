/*
 * Carries a text typed in the phone popup to the chat that opened it. The key ties the two
 * together: the send goes out under a name ending in it, and the receiver answers by marking the
 * very document it was handed. Typing only switches the send button, and a location change closes
 * the popup without sending.
 */
#include "common/chat/view/mediators/MobileTextAreaForChatMediator.h"

#include "common/chat/ChatNotificationNames.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace vx::common::chat {

const platform::mvc::NotificationTable<MobileTextAreaForChatMediator>& MobileTextAreaForChatMediator::notifications()
{
    using Self = MobileTextAreaForChatMediator;
    // One table serves all instances, so its entries take the mediator as an argument instead of
    // capturing one.
    static const auto table =
        platform::mvc::NotificationTable<Self>().on(CHANGE_LOCATION, [](Self& self) { self.closePopupHandler(); });
    return table;
}

QStringList MobileTextAreaForChatMediator::listNotificationInterests() const
{
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

void MobileTextAreaForChatMediator::execute(const platform::mvc::Notification& notification)
{
    PopupMediator::execute(notification);
    notifications().dispatch(*this, notification);
}

void MobileTextAreaForChatMediator::init(platform::ui::Event*)
{
    initDone();
    // No textChanged has come yet for the text the field starts with, so the button is set once by
    // hand.
    updateSendButton();
}

void MobileTextAreaForChatMediator::setupUnprivileged()
{
    MobileTextAreaForChat* view = mobileTextAreaForChat();
    if (!view)
        return;
    view->sendBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), weak_from_this(),
                                      guarded([this](platform::ui::Event&) { send(); }));
    QObject::connect(view->chatInput(), &QPlainTextEdit::textChanged, view, guarded([this] { updateSendButton(); }));
}

void MobileTextAreaForChatMediator::updateSendButton()
{
    if (MobileTextAreaForChat* view = mobileTextAreaForChat())
        view->sendBtn()->setEnabled(!view->chatInput()->toPlainText().isEmpty());
}

void MobileTextAreaForChatMediator::send()
{
    MobileTextAreaForChat* view = mobileTextAreaForChat();
    if (!view || view->chatInput()->toPlainText().isEmpty())
        return;
    // One paragraph of the typed plain text: markup the attendee types stays text.
    auto flow = std::make_shared<QTextDocument>();
    flow->setPlainText(view->chatInput()->toPlainText());
    // The document is shared, not copied, and the mark is read right after this call. That works
    // only while the receiver handles the notification before sendNotification returns.
    sendNotification(ChatNotificationNames::SEND_CHAT_FROM_POPUP_TEXT_AREA_FOR_MOBILE.name() + pk().pk, flow);
    // A chat that is not connected marks the text undelivered: it stays here
    // for another try instead of being lost.
    if (flow->property("undelivered").toBool())
        return;
    closePopupHandler();
}

} // namespace vx::common::chat
