/*
 * Joins one chat's view to its model: presses and typed text become model calls or notifications,
 * and notifications change the view in turn. init picks the connecting or the ready state, and the
 * connected, retry and failure notices later move the view between the two. The chat record, the
 * picked language and the last status line are kept here, so that rows, translation and status can
 * be restored from them. The same class serves a popup and an embedded chat, which differ in how
 * text is typed and in how they close.
 */
#include "common/chat/view/mediators/windows/ChatViewMediator.h"

#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/model/interfaces/ChatProxyI.h"
#include "common/chat/model/interfaces/TranslateProxyI.h"
#include "common/chat/view/components/ChatConnectionLoader.h"
#include "common/chat/view/components/ChatViewStyle.h"
#include "common/chat/view/mediators/windows/ChatMarkup.h"
#include "common/chat/view/mediators/windows/ChatWindowPopups.h"
#include "common/chat/view/renderers/ChatParticipantItemRenderer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/DateUtils.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextSanitizer.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chat/pub/ChatServiceInterface.h"
#include "proxy/flashproxy/features/chat/pub/ChatServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QDateTime>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace vx::common::chat {

using platform::mvc::Notification;
using platform::ui::Event;
using Producer = brenmoor::chat::ChatProducerNotificationNames;
using ChatConstants = flashproxy::chat::ChatServiceInterfaceConstants;

namespace {

using infra::caption;

const QString SYSTEM_NAME = QStringLiteral("***System***");
const QString CLICK = QString::fromLatin1(platform::ui::Button::CLICK);

// Gives null for a missing message and for a record of another type. The join and leave handlers
// return on null, so such a push changes nothing.
std::shared_ptr<flashproxy::chat::ChatParticipantFDTO> pushedParticipant(
    const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    return message ? std::dynamic_pointer_cast<flashproxy::chat::ChatParticipantFDTO>(message->flashDTO.record())
                   : nullptr;
}

// The typed plain text as the chat's markup: escaped, line breaks kept.
QString exported(const QString& plain)
{
    // Escaping has to come first: done after the replacement, it would escape the inserted breaks
    // as well and they would show as text.
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<BR/>"));
}

} // namespace

// The payload may be null; the fields it would fill then keep their defaults. A view that already
// stands in a state without the participants column needs the matching pair of state names, or the
// first enterState could bring the column in.
ChatViewMediator::ChatViewMediator(infra::EntityPK pk, ChatView* view, QWidget* container, bool isPopup,
                                   PayloadPtr payload)
    : PopupMediator(std::move(pk), view, container, isPopup, payload)
{
    if (payload) {
        _chatFDTO = payload->chatFDTO;
        _isBusinessCardHidden = payload->isBusinessCardHidden;
        _isPublic = payload->isPublic;
        _autoFocus = payload->autoFocus;
    }
    if (view && view->isCurrentStateIn(QStringLiteral("withoutParticipants")))
        usePair(false);
}

// Only chooses the two state names used from now on; the view does not change until enterState is
// called with one of them.
void ChatViewMediator::usePair(bool withParticipants)
{
    _connectingState = withParticipants ? ChatView::CONNECTING_STATE : ChatView::CONNECTING_WITHOUT_PARTICIPANTS_STATE;
    _readyState = withParticipants ? ChatView::READY_STATE : ChatView::READY_WITHOUT_PARTICIPANTS_STATE;
}

// Each chat has its own proxy, registered under the common name followed by the chat's key. The
// result can be null, and the callers test for it.
std::shared_ptr<ChatProxyI> ChatViewMediator::chatModel() const
{
    return facade()->retrieveProxyAs<ChatProxyI>(infra::InfraModelProxiesNames::CHAT_PROXY + pk().pk);
}

// Empty without session variables, so a comparison with it then matches nobody who has a user key.
QString ChatViewMediator::ownUserPK() const
{
    const auto vars = infra::sessionVariables(*facade());
    return vars ? vars->userPK() : QString();
}

const platform::mvc::NotificationTable<ChatViewMediator>& ChatViewMediator::notifications()
{
    using Self = ChatViewMediator;
    // The chat's own names carry its key.
    const auto keyed = [](const QString& name) { return [name](const Self& self) { return self.specify(name); }; };
    // The table is static and shared by all chats, so it cannot hold one chat's key. The keyed
    // entries hold a function instead, which asks the mediator at hand for its own name. The plain
    // entries are heard by every open chat, so what they call has to check which chat is meant.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .onNameOf(keyed(Producer::CHAT_CONNECTED), &Self::handleChatConnectedMessage)
            .onNameOf(keyed(Producer::CHAT_MESSAGES_RECEIVED), &Self::handleChatMessagesReceivedMessage)
            .onNameOf(keyed(Producer::CHAT_TYPING_STATUS_RECEIVED), &Self::handleChatTypingStatusReceivedMessage)
            .onNameOf(keyed(Producer::CHAT_RETRY_CONNECTION), &Self::handleChatRetryConnectionMessage)
            .onNameOf(keyed(Producer::CANNOT_CONNECT), &Self::handleCannotConnectMessage)
            .onNameOf(keyed(Producer::CHAT_FDTO_UPDATED), &Self::handleChatFDTOUpdated)
            .onNameOf(keyed(Producer::CHAT_CLEARED), &Self::handleChatClearedMessage)
            .on(ChatConstants::UserJoinedChatNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    self.handleUserJoinedChatMessage(nullptr, pushedParticipant(message));
                })
            .on(ChatConstants::UserLeftChatNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    self.handleUserLeftChatMessage(nullptr, pushedParticipant(message));
                })
            .on(ChatNotificationNames::FORCE_CLOSE_CHAT,
                [](Self& self, const QString& chatKey) {
                    // Compared with the key in the chat record, so a chat that has no record yet
                    // stays open.
                    if (self._chatFDTO && chatKey == self._chatFDTO->chatPk)
                        self.closePopupHandler();
                })
            .onNameOf(keyed(ChatNotificationNames::SEND_CHAT_FROM_POPUP_TEXT_AREA_FOR_MOBILE),
                      [](Self& self, const std::shared_ptr<QTextDocument>& flow) {
                          // The mobile input keeps a text that could not go out.
                          if (flow && !flow->toPlainText().isEmpty() && !self.sendText(flow->toPlainText()))
                              flow->setProperty("undelivered", true);
                      })
            .on(infra::InfraControlNotificationNames::REMOVE_DOMINANT_POPUPS,
                [](Self& self) { minimizeChatWindow(self); })
            .otherwise([](Self& self, const Notification& n) { self.PopupMediator::execute(n); });
    return table;
}

QStringList ChatViewMediator::listNotificationInterests() const
{
    return chatWindowInterests(PopupMediator::listNotificationInterests(), notifications().names(*this));
}

// The base class is not called here: names without an entry of their own reach it through the
// table's last entry, and a call here would handle them twice.
void ChatViewMediator::execute(const Notification& n)
{
    notifications().dispatch(*this, n);
}

// The order matters. The mark on the business-card control must be set before enterState, which
// reads it, and the participants are filled after the state is entered, because their number
// decides whether that control shows.
void ChatViewMediator::init(Event*)
{
    ChatView* view = chatView();
    if (!view)
        return;
    const auto vars = infra::sessionVariables(*facade());
    // Without session variables the button stays visible; a single application name hides it.
    if (view->inviteOthersBtn())
        view->inviteOthersBtn()->setVisible(!vars || vars->applicationName() != QStringLiteral("Dromlet"));
    if (_isBusinessCardHidden) {
        // Hidden for good: the ready state's override cannot bring it back.
        view->businessBtn()->setVisible(false);
        view->businessBtn()->setEnabled(false);
        view->businessBtn()->setProperty("hiddenForGood", true);
    }
    // A chat that was connected before its window opened goes straight to the ready state instead
    // of waiting for a notice.
    const auto model = chatModel();
    enterState(model && model->isConnected() ? _readyState : _connectingState);
    updateParticipants();
    setIsDominant(false);
    // Only a public chat with a known record asks who owns it. The answer comes to
    // isChatOwnerHandleReturn, which shows or hides the clear-chat control.
    if (_isPublic && _chatFDTO)
        if (const auto service = facade()->retrieveProxyAs<flashproxy::chat::ChatServiceInterface>(
                infra::InfraModelProxiesNames::CHAT_SERVICE_PROXY))
            service->isChatOwner(infra::handlerOf<flashproxy::chat::IsChatOwnerHandlerInterface>(this),
                                 _chatFDTO->chatPk);
    initDone();
}

void ChatViewMediator::setupUnprivileged()
{
    ChatView* view = chatView();
    if (!view)
        return;
    // The listeners are given a weak pointer, so registering them does not keep the mediator
    // alive. The textChanged connection has the view as its context object and ends with it.
    const std::weak_ptr<void> owner = weak_from_this();
    view->addEventListener(ChatView::TYPING_EVENT, owner, guarded([this](Event&) {
                               if (const auto model = chatModel())
                                   model->startTyping();
                           }));
    view->addEventListener(ChatView::SEND_EVENT, owner, guarded([this](Event&) { send(); }));
    QObject::connect(view->chatInput(), &QPlainTextEdit::textChanged, view, guarded([this] { updateSendButton(); }));
    // The toggle's change, after it has flipped.
    view->translateBtn()->addEventListener(QString::fromLatin1(platform::ui::ToggleButton::CHANGE), owner,
                                           guarded([this](Event&) { translateClicked(); }));
    view->selectedLanguage()->addEventListener(CLICK, owner, guarded([this](Event&) { openLanguages(); }));
    view->closeButton()->addEventListener(CLICK, owner, guarded([this](Event&) { closeLanguages(); }));
    if (view->inviteOthersBtn())
        view->inviteOthersBtn()->addEventListener(CLICK, owner, guarded([this](Event&) {
                                                      sendNotification(ChatNotificationNames::INVITE_OTHERS, pk().pk);
                                                  }));
    if (auto* card = qobject_cast<platform::ui::Component*>(view->businessBtn()))
        card->addEventListener(CLICK, owner, guarded([this](Event&) {
                                   QList<std::shared_ptr<flashproxy::visit::UserSessionFDTO>> sessions;
                                   // Compared by user, not by session: a second session of the
                                   // attendee's own user is left out of the card's receivers as
                                   // well.
                                   const QString me = ownUserPK();
                                   for (const auto& other : chatView()->others())
                                       if (other && other->session && other->session->userPk != me)
                                           sessions << other->session;
                                   sendNotification(ChatNotificationNames::SEND_BUSINESS_CARD, sessions);
                               }));
    if (isPopup()) {
        view->addEventListener(infra::attendee::CONTRACT_EVENT, owner, guarded([this](Event&) {
                                   // Read before usePair, which renames both states. In the
                                   // connecting state with participants, a contract that asked
                                   // afterwards would compare with the name of the state without
                                   // them, find no match and enter the ready state too early.
                                   const bool connecting = chatView()->currentState() == _connectingState;
                                   usePair(false);
                                   enterState(connecting ? _connectingState : _readyState);
                               }));
        view->addEventListener(infra::attendee::ENLARGE_EVENT, owner, guarded([this](Event&) {
                                   // As for the contract, the old pair must still be in place when
                                   // the state is compared.
                                   const bool connecting = chatView()->currentState() == _connectingState;
                                   usePair(true);
                                   enterState(connecting ? _connectingState : _readyState);
                               }));
    }
    view->addEventListener(ChatParticipantItemRenderer::CLICK_EVENT, owner, guarded([this](Event& e) {
                               // A row that has no data yet opens no profile.
                               auto* row = qobject_cast<ChatParticipantItemRenderer*>(e.target());
                               if (row && row->data())
                                   sendNotification(profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                                                    std::make_shared<profile::ShowProfileViewNotificationPayload>(
                                                        row->data()->session));
                           }));
    view->addEventListener(ChatConnectionLoader::RECONNECT_EVENT, owner, guarded([this](Event&) {
                               // Set before connecting, so that a state the connection attempt
                               // brings about is not overwritten by this one.
                               chatView()->connectionLoader()->setCurrentState(ChatConnectionLoader::RECONNECTING_STATE);
                               if (const auto model = chatModel())
                                   model->connect();
                           }));
    view->clearChatBtn()->addEventListener(CLICK, owner, guarded([this](Event&) {
                                               // Nothing is removed here. The confirmation sends
                                               // CLEAR_CHAT with the chat's key, and the
                                               // conversation is emptied only when CHAT_CLEARED
                                               // comes back.
                                               infra::BaseConfirmationWindowData texts;
                                               texts.title = caption("common.chat.clear.chat.confirmation", "Confirmation");
                                               texts.description = caption(
                                                   "chat.clearchat.warning.message",
                                                   "You are about to delete messages from the chat view. No one will "
                                                   "be able to see them from now on.\nAre you sure?");
                                               texts.confirmBtnText = caption("common.chat.clear.chat.yes", "Yes");
                                               texts.denyBtnText = caption("common.chat.clear.chat.no", "No");
                                               sendConfirmNotification(Producer::CLEAR_CHAT,
                                                                       _chatFDTO ? _chatFDTO->chatPk : pk().pk, {},
                                                                       texts);
                                           }));
    // An embedded chat is not typed into directly. A tap on its input area asks for the phone
    // popup under this chat's key, and the text comes back through the
    // SEND_CHAT_FROM_POPUP_TEXT_AREA_FOR_MOBILE entry of the table under the same key.
    if (!isPopup()) {
        view->setEmbeddedInput(ChatViewStyle::standard().embeddedInputHeight);
        if (auto* group = qobject_cast<platform::ui::Component*>(view->chatInputGroup()))
            group->addEventListener(CLICK, owner, guarded([this](Event&) {
                                        sendNotification(ChatNotificationNames::SHOW_TEXT_AREA_FOR_MOBILE, pk().pk);
                                    }));
    }
}

void ChatViewMediator::isChatOwnerHandleReturn(bool result)
{
    if (ChatView* view = chatView())
        view->clearChatBtn()->setVisible(result);
}

// Rebuilds the rows from the chat record. With own suffix 8, participants 7, 8 and 9 and one
// representative, the others list becomes 7, 9 and the representative, in that order, and 8 goes
// to the own row. Null entries are skipped.
void ChatViewMediator::updateParticipants()
{
    ChatView* view = chatView();
    if (!view || !view->othersList() || !_chatFDTO)
        return;
    const auto vars = infra::sessionVariables(*facade());
    // NaN equals nothing, not even itself, so without session variables no participant is taken
    // for the attendee and all land among the others.
    const double own = vars ? vars->sessionSuffix() : qQNaN();
    QList<std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>> others;
    std::shared_ptr<flashproxy::chat::ChatParticipantFDTO> me;
    const auto complete = [this](const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& p) {
        if (p && p->userInfo)
            p->userInfo->avatarUrl = addStaticUrl(p->userInfo->avatarUrl);
    };
    for (const auto& participant : _chatFDTO->participants) {
        if (!participant)
            continue;
        complete(participant);
        if (participant->session && participant->session->sessionSuffix == own)
            me = participant;
        else
            others << participant;
    }
    for (const auto& rep : _chatFDTO->reps) {
        if (!rep)
            continue;
        complete(rep);
        others << rep;
    }
    view->setOthers(others);
    if (me)
        view->myProfile()->setData(me);
    // Without the attendee among the participants the own row would stand
    // empty, a row to press that opens nothing.
    if (view->myProfile())
        view->myProfile()->setVisible(view->myProfile()->data() != nullptr);
    // The list may just have become empty or got its first entry, and the control follows that.
    updateBusinessCard();
}

// The one way by which this mediator changes the view's state. A state sets the controls it names,
// so the business-card control and Send have to be set again after each change, from the
// participants and the typed text.
void ChatViewMediator::enterState(const QString& state)
{
    ChatView* view = chatView();
    if (!view)
        return;
    view->setCurrentState(state);
    // The ready state shows the business-card control; a booth chat keeps it
    // hidden, and a chat no one else is in yet has no one to send it to.
    if (view->businessBtn()->property("hiddenForGood").toBool())
        view->businessBtn()->setVisible(false);
    else
        updateBusinessCard();
    updateSendButton();
}

// Spaces and line breaks alone keep Send off, since the text is trimmed before the test: three
// spaces count as empty.
void ChatViewMediator::updateSendButton()
{
    ChatView* view = chatView();
    if (!view)
        return;
    // A state that turns the input off turns Send off with it; entering the
    // next state asks again.
    if (view->chatInput()->isEnabled())
        view->sendBtn()->setEnabled(!view->chatInput()->toPlainText().trimmed().isEmpty());
}

// Does nothing once the control is hidden for good, so the participant handlers can call it
// without asking first.
void ChatViewMediator::updateBusinessCard()
{
    ChatView* view = chatView();
    if (!view || view->businessBtn()->property("hiddenForGood").toBool())
        return;
    view->businessBtn()->setVisible(!view->others().isEmpty());
}

// The push is not tied to one chat by its name, so the chat key in the record is compared first.
// The attendee's own joining is ignored, because the own row is filled by updateParticipants.
void ChatViewMediator::handleUserJoinedChatMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                   const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& p)
{
    ChatView* view = chatView();
    const auto vars = infra::sessionVariables(*facade());
    if (!view || !p || p->chatPk != pk().pk || !view->othersList())
        return;
    if (p->session && vars && p->session->sessionSuffix == vars->sessionSuffix())
        return;
    if (p->userInfo)
        p->userInfo->avatarUrl = addStaticUrl(p->userInfo->avatarUrl);
    auto others = view->others();
    // A session that is already listed is not added again, so a repeated push, or one for somebody
    // the chat record already named, leaves a single row. An entry without a session cannot be
    // compared and is appended.
    for (const auto& other : others)
        if (other && other->session && p->session && other->session->sessionSuffix == p->session->sessionSuffix)
            return;
    others << p;
    view->setOthers(others);
    updateBusinessCard();
}

// The counterpart of the join handler, with the same tests for the chat and for the attendee's own
// session. A session is required here, as its suffix is the only thing that finds the row.
void ChatViewMediator::handleUserLeftChatMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                 const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& p)
{
    ChatView* view = chatView();
    const auto vars = infra::sessionVariables(*facade());
    if (!view || !p || p->chatPk != pk().pk || !view->othersList() || !p->session)
        return;
    if (vars && p->session->sessionSuffix == vars->sessionSuffix())
        return;
    auto others = view->others();
    // Works on a copy that has to be handed back through setOthers. The loop returns at the first
    // match, so the indices shifted by the removal are never used.
    for (int i = 0; i < others.size(); ++i) {
        if (others[i] && others[i]->session && others[i]->session->sessionSuffix == p->session->sessionSuffix) {
            others.removeAt(i);
            view->setOthers(others);
            updateBusinessCard();
            return;
        }
    }
}

// The new record replaces the old one whole and the rows are built anew from it: someone added by
// a join push but absent from the record disappears from the list. A null record leaves all as it
// was.
void ChatViewMediator::handleChatFDTOUpdated(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat)
{
    if (!chat)
        return;
    _chatFDTO = chat;
    updateParticipants();
}

// Writes one message as markup for the conversation. The message text is markup already and goes
// through the sanitizer, while names, labels and the time are plain text and are escaped. The time
// is in milliseconds since the epoch.
QString ChatViewMediator::entryHtml(const ChatMessage& message)
{
    const ChatViewStyle& st = ChatViewStyle::standard();
    const QString time = QStringLiteral("<P ALIGN=\"right\"><FONT COLOR='%1' SIZE=\"%2\">%3</FONT></P>")
                             .arg(st.entryTime.name())
                             .arg(st.timeFontSize)
                             .arg(infra::DateUtils::toWordsFormattedDateNoSeconds(
                                      QDateTime::fromMSecsSinceEpoch(qint64(message.time)))
                                      .toHtmlEscaped());
    const QString body = platform::ui::RichTextSanitizer::sanitize(message.text);
    QString html;
    // A system message has no name line, and its time comes after the text; in a user's message
    // the time stands between the name and the text.
    if (message.userDisplayName.contains(SYSTEM_NAME)) {
        html = QStringLiteral("<P><FONT COLOR='%1'><B>%2</B></FONT></P>").arg(st.notice.name(), body) + time;
    } else {
        // In a chain of arg calls each one would also fill a marker inside text put in earlier.
        // The name therefore goes in last, and the body is joined on outside the chain.
        html = QStringLiteral("<P><FONT COLOR='%1' SIZE=\"%2\"><B>%3:</B></FONT></P>")
                   .arg(st.entryName.name())
                   .arg(st.nameFontSize)
                   .arg(message.userDisplayName.toHtmlEscaped())
               + time + QStringLiteral("<P>%1</P>").arg(body);
    }
    // Text and language together mean a translation, shown sanitized under its heading. Text
    // without a language is a notice and is escaped. With no translated text, only the original
    // appears.
    if (!message.translatedText.isEmpty() && message.translationLanguage) {
        html += QStringLiteral("<P><FONT COLOR='%1'><B>%2 %3</B></FONT></P><P>%4</P>")
                    .arg(st.translated.name(),
                         caption("common.chat.translated.into", "Translated into").toHtmlEscaped(),
                         message.translationLanguage->label.toHtmlEscaped(),
                         platform::ui::RichTextSanitizer::sanitize(message.translatedText));
    } else if (!message.translatedText.isEmpty()) {
        // A failed translation says so, but under no "Translated into": the
        // text above it is the message's own.
        html += QStringLiteral("<P><FONT COLOR='%1'>%2</FONT></P>")
                    .arg(st.translated.name(), message.translatedText.toHtmlEscaped());
    }
    return html + QStringLiteral("<BR/>");
}

// The entries are collected and appended in one step. An empty list leaves the status line alone;
// otherwise the time of the last entry is written there and kept in _lastMessage, from which the
// typing handler restores it.
void ChatViewMediator::handleChatMessagesReceivedMessage(const QList<ChatMessage>& messages)
{
    ChatView* view = chatView();
    if (!view)
        return;
    QString added;
    for (const ChatMessage& message : messages)
        added += entryHtml(message);
    view->appendConversationHtml(added);
    // Put off until after this call, so that the end is sought once the added text is in place.
    view->callLater([view] { view->scrollToEnd(); });
    if (!messages.isEmpty()) {
        _lastMessage = caption("common.chat.last.message.received", "Last message received at") + QLatin1Char(' ')
                       + infra::DateUtils::formatTimeLocal(messages.last().time);
        view->lastMessage()->setText(_lastMessage);
    }
}

// Only one name is shown: for the attendee, A and B the line names A. When nobody else is typing,
// the last-message line comes back.
void ChatViewMediator::handleChatTypingStatusReceivedMessage(const QList<ChatTypingStatus>& statuses)
{
    ChatView* view = chatView();
    if (!view)
        return;
    const QString me = ownUserPK();
    for (const ChatTypingStatus& status : statuses) {
        if (status.userPK == me)
            continue;
        view->lastMessage()->setText(status.firstName + QLatin1Char(' ')
                                     + caption("chat.window.typing.oneUser", "is typing a message."));
        return;
    }
    view->lastMessage()->setText(_lastMessage);
}

void ChatViewMediator::handleChatConnectedMessage()
{
    ChatView* view = chatView();
    if (!view)
        return;
    // The state comes before the focus, because Qt gives no focus to a disabled input.
    enterState(_readyState);
    if (_autoFocus)
        view->chatInput()->setFocus(Qt::OtherFocusReason);
}

void ChatViewMediator::handleChatRetryConnectionMessage()
{
    if (ChatView* view = chatView()) {
        enterState(_connectingState);
        // Set after the view's state, so that it is the state the panel ends in, whatever entering
        // the connecting state does to it.
        view->connectionLoader()->setCurrentState(ChatConnectionLoader::RECONNECTING_STATE);
    }
}

void ChatViewMediator::handleCannotConnectMessage()
{
    if (ChatView* view = chatView()) {
        enterState(_connectingState);
        view->connectionLoader()->setCurrentState(ChatConnectionLoader::FAILED_STATE);
    }
}

// Only the conversation is emptied; the last-message line keeps its time.
void ChatViewMediator::handleChatClearedMessage()
{
    if (ChatView* view = chatView())
        view->setConversationHtml(QString());
}

void ChatViewMediator::send()
{
    ChatView* view = chatView();
    if (!view || view->chatInput()->toPlainText().isEmpty())
        return;
    // What could not go out stays in the input.
    if (sendText(view->chatInput()->toPlainText()))
        view->clearInput();
    // The focus returns to the input whether or not the text went out, so the attendee can type on
    // or try again.
    view->chatInput()->setFocus(Qt::OtherFocusReason);
}

// False both when there is no model and when the model does not take the text. The callers rely on
// that to keep the text: send leaves it in the input, and the phone popup's entry marks its
// document undelivered.
bool ChatViewMediator::sendText(const QString& plain)
{
    const auto model = chatModel();
    return model && model->sendMessage(exported(plain));
}

// Brings the model and the view in line with the toggle as it stands now. It runs after a press on
// the toggle, and languagePicked and closeLanguages call it too, once they have changed what it
// reads.
void ChatViewMediator::translateClicked()
{
    ChatView* view = chatView();
    const auto model = chatModel();
    if (!view)
        return;
    const bool on = view->translateBtn()->isSelected();
    // With no language picked yet there is nothing to start. Switching on opens the panel, and
    // languagePicked comes back here with a language; switching off just hides the panel.
    if (!_selectedTranslationLanguage) {
        if (on)
            openLanguages();
        else
            view->setLanguageSelectionShown(false);
        return;
    }
    if (!on) {
        // The picked language is taken from the model but stays in _selectedTranslationLanguage,
        // so switching on again starts at once without opening the panel.
        if (model) {
            model->setToLanguage(std::nullopt);
            model->stopTranslate();
        }
        view->setLanguageSelectionShown(false);
    } else {
        if (model) {
            // The language is set before the start, so that translation does not begin without
            // one.
            model->setToLanguage(_selectedTranslationLanguage);
            model->startTranslate();
        }
        view->selectedLanguage()->setText(_selectedTranslationLanguage->label);
        // Emptied before the history is asked for: entries that come back during that call would
        // otherwise be wiped, and without the clearing they would stand below the old ones.
        view->setConversationHtml(QString());
        if (model)
            model->translateHistory();
    }
    view->intoLabel()->setVisible(on);
    view->selectedLanguage()->setVisible(on);
}

// Opens the panel with the language in use marked. The list is filled on the first opening that
// finds a translator; one that finds none leaves the flag unset, and the next opening tries again.
void ChatViewMediator::openLanguages()
{
    ChatView* view = chatView();
    if (!view)
        return;
    const auto translator =
        facade()->retrieveProxyAs<TranslateProxyI>(infra::InfraModelProxiesNames::TRANSLATE_PROXY + pk().pk);
    QListWidget* list = view->languageSelectionList();
    if (!_languagesFilled && translator) {
        _languagesFilled = true;
        for (const TranslationLanguage& language : translator->availableLanguages()) {
            // Given the list as parent, the item adds itself to it and is owned by it. The code is
            // stored beside the label, because the label is only what the attendee sees.
            auto* item = new QListWidgetItem(language.label, list);
            item->setData(Qt::UserRole, language.code);
        }
    }
    // Marking the current language below changes the row as a press would. Still connected, that
    // would run languagePicked and close the panel at once. It also keeps repeated openings from
    // adding up connections.
    QObject::disconnect(list, &QListWidget::currentRowChanged, nullptr, nullptr);
    list->clearSelection();
    if (_selectedTranslationLanguage)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == _selectedTranslationLanguage->code)
                list->setCurrentRow(i);
    view->setLanguageSelectionShown(true);
    // Connected last, once the row is marked and the panel shown, so that only a change made from
    // here on counts as a pick.
    QObject::connect(list, &QListWidget::currentRowChanged, view, guarded([this] { languagePicked(); }));
}

// Ends the choice: the language is stored first and the toggle's handler runs after it. The other
// way round, that handler would find no language and open the panel again.
void ChatViewMediator::languagePicked()
{
    ChatView* view = chatView();
    if (!view)
        return;
    QListWidget* list = view->languageSelectionList();
    // One pick for each opening; openLanguages connects the signal again.
    QObject::disconnect(list, &QListWidget::currentRowChanged, nullptr, nullptr);
    if (QListWidgetItem* item = list->currentItem())
        _selectedTranslationLanguage = TranslationLanguage{item->text(), item->data(Qt::UserRole).toString()};
    view->setLanguageSelectionShown(false);
    translateClicked();
}

void ChatViewMediator::closeLanguages()
{
    ChatView* view = chatView();
    if (!view)
        return;
    // Closed without a pick, the toggle would stay on with nothing to translate into, so it is put
    // back. With a language from before, the toggle and the running translation stay as they are.
    if (view->translateBtn()->isSelected() && !_selectedTranslationLanguage) {
        view->translateBtn()->setSelected(false);
        translateClicked();
    }
    view->setLanguageSelectionShown(false);
}

// Tells the rest of the program that the chat ends, then takes the window down. A popup closes
// through the base class; an embedded chat has no popup to close and removes its mediator under
// the name it carries with its key. The removal comes last, as it may release this object.
void ChatViewMediator::closePopupHandler(Event* event)
{
    sendNotification(Producer::CLOSE_CHAT, pk().pk);
    if (isPopup())
        PopupMediator::closePopupHandler(event);
    else
        facade()->removeMediator(NAME + pk().pk);
}

} // namespace vx::common::chat
