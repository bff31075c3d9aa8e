/*
 * Runs the two invitation prompts, one for a single user and one for a booth's representatives,
 * over the same view class. In both, init fills in the texts and setupUnprivileged waits for the
 * view's invite event, sends the typed text with the key data from the payload, and closes the
 * prompt.
 */
#include "common/chat/view/mediators/windows/ChatInviteMediators.h"

#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/view/mediators/windows/ChatMarkup.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/ui/Label.h"

#include <QPlainTextEdit>

namespace vx::common::chat {

using platform::ui::Event;

void ChatInviteUserViewMediator::init(Event*)
{
    ChatInviteUserView* view = chatInviteUserView();
    if (!view)
        return;
    // The name is escaped on its way into the caption, which is markup itself; without a payload
    // the name is empty.
    view->inviteDetails()->setText(captionWithEscaped("common.chat.invite.user.details", "Invite <b>{0}</b> to a chat",
                                                      payload() ? payload()->userName : QString()));
    initDone();
}

void ChatInviteUserViewMediator::setupUnprivileged()
{
    ChatInviteUserView* view = chatInviteUserView();
    if (!view)
        return;
    view->addEventListener(ChatInviteUserView::INVITE_EVENT, weak_from_this(), guarded([this](Event&) {
                               // Without a payload the invitation still goes out, with a null
                               // session and an empty name. The text is read before the popup
                               // closes, while the view is still there.
                               const auto& p = payload();
                               sendNotification(brenmoor::chat::ChatProducerNotificationNames::INVITE_USER_TO_CHAT,
                                                std::make_shared<InviteUserToChatPayload>(
                                                    p ? p->userSession : nullptr, p ? p->userName : QString(),
                                                    chatInviteUserView()->messageInput()->toPlainText()));
                               closePopupHandler();
                           }));
}

void ChatInviteRepMediator::init(Event*)
{
    ChatInviteUserView* view = chatInviteRep();
    if (!view)
        return;
    view->inviteDetails()->hide();
    // The flag comes from prepare. Only the message case changes the caption over the text field;
    // an invitation keeps the view's own.
    if (view->isSendAMessage)
        view->messageDescription()->setText(infra::CaptionDictionary::instance().translate(
            QStringLiteral("common.chat.invite.message.description"), QStringLiteral("Message text:")));
    view->messageInput()->setFocus(Qt::OtherFocusReason);
    initDone();
}

void ChatInviteRepMediator::setupUnprivileged()
{
    ChatInviteUserView* view = chatInviteRep();
    if (!view)
        return;
    view->addEventListener(ChatInviteUserView::INVITE_EVENT, weak_from_this(), guarded([this](Event&) {
                               ChatInviteUserView* v = chatInviteRep();
                               const QString text = v->messageInput()->toPlainText();
                               // A message with no text is refused and the prompt stays open for
                               // typing. An invitation needs no text: an empty one passes this
                               // test and is sent.
                               if (v->isSendAMessage && text.isEmpty())
                                   return;
                               sendNotification(ChatNotificationNames::INVITE_REP_TO_CHAT,
                                                std::make_shared<InviteRepToChatPayload>(InviteRepToChatPayload{
                                                    payload() ? payload()->boothPK : QString(), text}));
                               closePopupHandler();
                           }));
}

} // namespace vx::common::chat
