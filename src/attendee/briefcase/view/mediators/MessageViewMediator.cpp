/*
 * Fills the conversation popup's view from a list that the mediator owns. create() prepares the
 * view and registers the mediator, init() fills the list from the conversation given, and two
 * server pushes then act on it: an added message appends the notes the list does not hold yet, a
 * removed one closes the popup. Both pushes are first matched to the shown conversation by its id.
 * Notes enter the list through copyOf(), so the records handed in stay unchanged.
 */
#include "attendee/briefcase/view/mediators/MessageViewMediator.h"

#include "attendee/briefcase/view/renderers/BriefcaseRows.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::briefcase {

using flashproxy::office::ConversationFDTO;
using flashproxy::office::NoteFDTO;
using platform::collections::objectItem;
using Office = flashproxy::office::OfficeServiceInterfaceConstants;

namespace {

const QString USER = QStringLiteral("USER");
const QString NOTE = QStringLiteral("NOTE");

// Null for an absent message and for a record of another type; isShownConversation() turns that
// null into "not ours", so the handlers need no check of their own.
std::shared_ptr<ConversationFDTO> pushedConversation(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    return message ? std::dynamic_pointer_cast<ConversationFDTO>(message->flashDTO.record()) : nullptr;
}

} // namespace

MessageViewMediator::MessageViewMediator(infra::EntityPK pk, MessageView* view, QWidget* container, bool isPopup,
                                         Conversation data)
    : NotificationTableMediator(std::move(pk), NAME, view, container, isPopup), _messageData(std::move(data))
{
}

MessageViewMediator::~MessageViewMediator()
{
    // The view was handed a bare pointer to _messagesArray, which is destroyed right after this
    // body; the view has to let go of it first.
    if (MessageView* view = messageView())
        view->setDataProvider(nullptr, {});
}

std::shared_ptr<MessageViewMediator> MessageViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                 bool isPopup, const Conversation& conversation)
{
    auto* view = new MessageView;
    view->isDisplayingReplyButton = conversation && conversation->conversationType == NOTE;
    // Reply needs a sender that is a user with its record present, the same condition reply()
    // checks again before it sends. A note sent by a booth therefore shows the button, but
    // disabled.
    view->isReplyEnabled = conversation && conversation->senderInfo && conversation->senderInfo->senderType == USER
                           && conversation->senderInfo->userInfo;
    if (!isPopup && container) {
        view->setParent(container);
        // setParent() hides a widget, so an embedded view has to be shown again.
        view->show();
    }
    return registered(construct<MessageViewMediator>(pk, view, container, isPopup, conversation));
}

// The note must not be null; both callers skip null notes before they get here.
std::shared_ptr<NoteFDTO> MessageViewMediator::copyOf(const std::shared_ptr<NoteFDTO>& note) const
{
    // This copies only the note itself: its sender is still shared with the original until the
    // block below replaces it.
    auto copy = std::make_shared<NoteFDTO>(*note);
    const auto& given = copy->senderInfo;
    if (given && given->senderType == USER && given->userInfo && given->userInfo->userInfo) {
        // The sender's records are copied too: their picture address is completed here.
        auto sender = std::make_shared<flashproxy::office::SenderFDTO>(*given);
        // Each level down to the address gets its own copy, since writing through a shared pointer
        // would change the conversation's record too, and a second pass over that record would
        // complete an address already completed.
        sender->userInfo = std::make_shared<flashproxy::office::UserSenderFDTO>(*sender->userInfo);
        sender->userInfo->userInfo = std::make_shared<flashproxy::user::UserInfoFDTO>(*sender->userInfo->userInfo);
        sender->userInfo->userInfo->avatarUrl = addStaticUrl(sender->userInfo->userInfo->avatarUrl);
        copy->senderInfo = sender;
    }
    return copy;
}

MessageView* MessageViewMediator::messageView() const { return qobject_cast<MessageView*>(view()); }

void MessageViewMediator::init(platform::ui::Event*)
{
    MessageView* view = messageView();
    if (!view)
        return;
    // Created even without a conversation, so the view gets an empty list and not a null one.
    _messagesArray = std::make_unique<platform::collections::ListCollection>();
    if (_messageData) {
        // Oldest first, in copies: the conversation given stays as it came.
        for (const auto& note : _messageData->messages) {
            if (!note)
                continue;
            // The conversation holds its newest note first, and inserting at 0 turns that round:
            // n3, n2, n1 becomes n1, n2, n3.
            _messagesArray->addItemAt(objectItem(copyOf(note)), 0);
        }
    }
    const auto vars = infra::sessionVariables(*facade());
    // Without session variables the user key is empty, which NoteItemRenderer reads as "no note is
    // mine".
    view->setDataProvider(_messagesArray.get(), vars ? vars->userPK() : QString());
    initDone();
}

void MessageViewMediator::setupUnprivileged()
{
    MessageView* view = messageView();
    if (!view)
        return;
    // weak_from_this() is empty during construction, so the listener is added in the set-up and
    // not in the constructor.
    view->addEventListener(MessageView::REPLY_EVENT, weak_from_this(),
                           guarded([this](platform::ui::Event&) { reply(); }));
    // The tablet's window leaves its buttons' enabled state to the content.
    if (infra::BaseTitleWindowI* window = titleWindow())
        for (QWidget* button : window->buttons())
            if (button && button->objectName() == QLatin1String("replyBtn"))
                button->setEnabled(view->isReplyEnabled);
}

void MessageViewMediator::reply()
{
    const auto other = _messageData ? _messageData->senderInfo : nullptr;
    // A booth cannot be written to.
    if (!other || other->senderType != USER || !other->userInfo)
        return;
    const auto user = other->userInfo->userInfo;
    // Only the name depends on the inner user record; without it the window is still asked for,
    // with an empty name.
    const QString name = user ? user->firstName + QLatin1Char(' ') + user->lastName : QString();
    sendNotification(common::profile::ProfileNotificationNames::SHOW_MESSAGE_WINDOW,
                     std::make_shared<common::profile::ShowMessageWindowNotificationPayload>(
                         other->userInfo->session, name, _messageData->conversationId));
}

const platform::mvc::NotificationTable<MessageViewMediator>& MessageViewMediator::notifications()
{
    using Self = MessageViewMediator;
    // Built once and shared by the instances; it holds member pointers, so it is tied to none of
    // them.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Office::MessageAddedNotification, &Self::messageAdded)
                                  .on(Office::MessageRemovedNotification, &Self::messageRemoved);
    return table;
}

bool MessageViewMediator::isShownConversation(const Conversation& conversation) const
{
    // Compares ids, not pointers, because a push brings a record of its own.
    return conversation && _messageData && conversation->conversationId == _messageData->conversationId;
}

void MessageViewMediator::messageRemoved(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    if (isShownConversation(pushedConversation(message)))
        closePopupHandler();
}

void MessageViewMediator::messageAdded(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto conversation = pushedConversation(message);
    if (!isShownConversation(conversation) || !_messagesArray)
        return;
    // Oldest first; only the notes beyond those shown are new.
    const auto& notes = conversation->messages;
    const int shown = _messagesArray->length();
    for (int position = shown; position < notes.size(); ++position) {
        // Maps a place in the list to the newest-first notes. With 3 notes shown and 5 received,
        // position 3 reads index 1 and position 4 reads index 0, so the newest is appended last.
        const auto& note = notes[notes.size() - 1 - position];
        if (!note)
            continue;
        _messagesArray->addItem(objectItem(copyOf(note)));
    }
}

} // namespace vx::attendee::briefcase
