/*
 * Runs one chat: it finds the server, joins, passes messages on and tracks who is typing. connect
 * asks for the address, attach subscribes to a connection, and once that is up join collects two
 * answers before initChat is sent; the chat counts as connected when the server confirms it.
 * Messages go to handOn directly or, with a language chosen, through a queue translated one at a
 * time from its head. _joinAttempt retires outdated time-outs, and _chatInitialized guards what is
 * sent into the chat.
 */
#include "common/chat/model/ChatProxy.h"

#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/model/interfaces/ChatsConnectionProxyI.h"
#include "common/chat/model/interfaces/TranslateProxyI.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chat/pub/ChatServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"

#include <algorithm>

namespace vx::common::chat {

using brenmoor::chat::ChatProducerNotificationNames;
using infra::BaseFMSConnectionEvent;
using infra::InfraModelProxiesNames;

// The base reads the key before the member takes chatPK by move. One proxy exists under each such
// name, which ends in the chat's key.
ChatProxy::ChatProxy(ChatEntityPK chatPK)
    : BaseProxy(InfraModelProxiesNames::CHAT_PROXY + chatPK.pk), _chatPK(std::move(chatPK))
{
}

ChatProxy::~ChatProxy() = default;

void ChatProxy::onRemove()
{
    stopTyping();
}

QString ChatProxy::ownUserKey() const
{
    // Empty without a session; messages are then compared with an empty key to find the user's
    // own.
    const auto session = infra::sessionVariables(*facade());
    return session ? session->userPK() : QString();
}

void ChatProxy::send(const QString& name, std::any body)
{
    // The chat's key is appended to the name, so a listener hears the notices of the chat it
    // registered for.
    sendNotification(name + _chatPK.pk, std::move(body));
}

// Says that the line to the server is up, which is enough for typing and translation calls.
// Messages need isConnected, which also asks for the server's confirmation of this chat.
bool ChatProxy::isUp() const
{
    return _chatConnection && _chatConnection->isConnected();
}

bool ChatProxy::isConnected() const
{
    return isUp() && _chatInitialized;
}

void ChatProxy::connect()
{
    // connect runs in two rounds. Without a connection it asks for the server's address, and the
    // answer leads through attach back here, where the connection is then opened. On a chat
    // already connected it just repeats the notice.
    _isEverStarted = true;
    if (_chatConnection) {
        if (isConnected()) {
            send(ChatProducerNotificationNames::CHAT_CONNECTED);
            return;
        }
        // Set before connecting, because onConnectionEvent ignores an ON_CONNECT that arrives
        // while this chat is not waiting for one.
        listenForConnect();
        _chatStatus = ChatStatusConstants::CONNECTING;
        _chatConnection->connect();
        return;
    }
    const auto chats = facade()->retrieveProxyAs<flashproxy::chat::ChatServiceInterface>(
        InfraModelProxiesNames::CHAT_SERVICE_PROXY);
    if (!chats) {
        logger().error(QStringLiteral("no chat service to ask for the chat server of {0}"), _chatPK.pk);
        return;
    }
    chats->getChatURL(infra::handlerOf<flashproxy::chat::GetChatURLHandlerInterface>(this), _chatPK.pk);
    // Covers the wait for the address; without it an unanswered getChatURL would leave the chat
    // waiting with no notice.
    armJoinWatch();
}

void ChatProxy::getChatURLHandleReturn(const QString& chatServerAddress)
{
    attach(chatServerAddress);
}

void ChatProxy::attach(const QString& chatServerAddress)
{
    const auto connections =
        facade()->retrieveProxyAs<ChatsConnectionProxyI>(InfraModelProxiesNames::CHATS_CONNECTION_PROXY);
    if (!connections) {
        logger().error(QStringLiteral("no chat connections for {0}"), _chatPK.pk);
        return;
    }
    _chatConnection = connections->getAConnection(chatServerAddress);
    // This object is the context of both subscriptions. Replacing or destroying it cuts them
    // together, which is how detach works and why a second attach does not hear events twice.
    _listening = std::make_unique<QObject>();
    // The handlers hold the chat weakly, so a subscription neither keeps it alive nor calls into
    // it once it is gone.
    const std::weak_ptr<ChatProxy> self = std::static_pointer_cast<ChatProxy>(shared_from_this());
    QObject::connect(_chatConnection.get(), &infra::BaseFMSConnection::fmsEvent, _listening.get(),
                     [self](const BaseFMSConnectionEvent& event) {
                         if (const auto me = self.lock())
                             me->onConnectionEvent(event);
                     });
    QObject::connect(_chatConnection.get(), &ChatConnection::chatEvent, _listening.get(),
                     [self](const FMSChatEvent& event) {
                         if (const auto me = self.lock())
                             me->onChatEvent(event);
                     });
    connect();
}

void ChatProxy::detach()
{
    _listening.reset();
    _waitingForConnect = false;
    // Makes any watch still pending outdated, so it cannot report a failure for a connection the
    // chat has left.
    ++_joinAttempt;
}

void ChatProxy::listenForConnect()
{
    _waitingForConnect = true;
    ++_joinAttempt; // the hunt reports its own failure
}

void ChatProxy::onConnectionEvent(const BaseFMSConnectionEvent& event)
{
    if (event.type == BaseFMSConnectionEvent::ON_CONNECT) {
        // A connect this chat did not wait for starts no join, and clearing the flag lets each
        // wait lead to one join.
        if (!_waitingForConnect)
            return;
        _waitingForConnect = false;
        join();
    } else if (event.type == BaseFMSConnectionEvent::ON_ERROR) {
        _chatStatus = ChatStatusConstants::CANNOT_CONNECT;
        send(ChatProducerNotificationNames::CANNOT_CONNECT);
    } else if (event.type == BaseFMSConnectionEvent::ON_CONNECTION_CLOSED) {
        // The chat server forgot the chat with the connection: until it
        // confirms the chat again, nothing is sent into it.
        _chatInitialized = false;
        if (_retryAttempts < MAX_RETRY_ATTEMPTS) {
            // The notice goes out while the status reads retrying; connect() then changes it to
            // connecting.
            _chatStatus = ChatStatusConstants::RETRYING_CONNECTION;
            send(ChatProducerNotificationNames::CHAT_RETRY_CONNECTION);
            ++_retryAttempts;
            connect();
        } else {
            cannotConnect();
        }
    }
}

void ChatProxy::cannotConnect()
{
    // Outdates the pending watch so that the same failure is not reported twice. Dropping the
    // check list makes checkOff ignore answers that still arrive.
    ++_joinAttempt;
    _waitingForConnect = false;
    _checkList.reset();
    _chatStatus = ChatStatusConstants::CANNOT_CONNECT;
    send(ChatProducerNotificationNames::CANNOT_CONNECT);
}

void ChatProxy::join()
{
    // A fresh list discards what an earlier join had ticked off. It must exist before the two
    // requests go out, since checkOff ignores answers without one.
    _checkList.emplace();
    _checkList->addTask(GET_USER_DETAILS);
    _checkList->addTask(GET_MD5);
    const auto chats = facade()->retrieveProxyAs<flashproxy::chat::ChatServiceInterface>(
        InfraModelProxiesNames::CHAT_SERVICE_PROXY);
    const auto users =
        facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
    if (!chats || !users) {
        cannotConnect();
        return;
    }
    chats->joinChat(infra::handlerOf<flashproxy::chat::JoinChatHandlerInterface>(this), _chatPK.pk);
    users->getMyUserInfo(infra::handlerOf<flashproxy::user::GetMyUserInfoHandlerInterface>(this));
    armJoinWatch();
}

void ChatProxy::armJoinWatch()
{
    // The join's answers and the chat server's confirmation must come within
    // the watch; a refused initChat or a failed call before it would
    // otherwise leave the chat connecting for ever.
    const std::weak_ptr<ChatProxy> self = std::static_pointer_cast<ChatProxy>(shared_from_this());
    // Pending shots are not cancelled but outdated by number. If this watch is 4 and anything
    // raises the counter to 5, the shot for 4 finds a mismatch and does nothing.
    const int attempt = ++_joinAttempt;
    platform::runtime::scheduler().singleShot(JOIN_TIMEOUT, [self, attempt] {
        const auto me = self.lock();
        if (me && attempt == me->_joinAttempt && !me->_chatInitialized)
            me->cannotConnect();
    });
}

void ChatProxy::joinChatHandleReturn(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat)
{
    // The value is stored before checkOff, which may send initChat at once. A null chat still
    // ticks the task, and initChat then carries an empty value in this place.
    _md5 = chat ? chat->chatEncryption : QString();
    send(ChatProducerNotificationNames::CHAT_FDTO_UPDATED, chat);
    checkOff(GET_MD5);
}

void ChatProxy::getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& userInfo)
{
    _userDetails = userInfo;
    checkOff(GET_USER_DETAILS);
}

void ChatProxy::checkOff(const QString& task)
{
    if (!_checkList)
        return; // an answer of a join that was given up
    // The two answers may come in either order; the later one sends initChat.
    _checkList->checkTask(task);
    if (!_checkList->areAllTasksChecked())
        return;
    _checkList.reset(); // initChat goes once per join
    if (!_chatConnection)
        return;
    const auto session = infra::sessionVariables(*facade());
    const auto& d = _userDetails;
    // The numbers are written with format 'f' and no decimals, so 1234567 goes out as "1234567"
    // and not in exponent form. Missing user details or a missing session become empty texts,
    // which keeps the argument positions.
    _chatConnection->initChat(_chatPK.pk, ownUserKey(),
                              session ? QString::number(session->sessionSuffix(), 'f', 0) : QString(),
                              d && d->displayName ? d->displayName->name : QString(), d ? d->firstName : QString(),
                              d ? d->avatarUrl : QString(), _md5,
                              session ? QString::number(session->eventId(), 'f', 0) : QString());
}

void ChatProxy::onChatEvent(const FMSChatEvent& event)
{
    // Each comparison includes this chat's key, so events meant for another chat on the same
    // connection match no branch.
    const QString& key = _chatPK.pk;
    const QString& type = event.type;
    if (type == FMSChatEvent::ON_INITIALIZED + key) {
        // The confirmation ends the join, so the watch is outdated here.
        ++_joinAttempt;
        _chatInitialized = true;
        _chatStatus = ChatStatusConstants::CONNECTED;
        send(ChatProducerNotificationNames::CHAT_CONNECTED);
    } else if (type == FMSChatEvent::ON_INIT_REFUSED + key) {
        // A refusal that arrives after the chat was confirmed changes nothing.
        if (!_chatInitialized)
            cannotConnect();
    } else if (type == FMSChatEvent::ON_GET_MSG + key) {
        onMessages(event.chatData.messages);
    } else if (type == FMSChatEvent::ON_ADD_TYPING + key) {
        // value(0) gives a default entry when the list is empty, instead of reading past its end.
        onTyping(event.chatData.listOfUsers.value(0), true);
    } else if (type == FMSChatEvent::ON_REMOVE_TYPING + key) {
        onTyping(event.chatData.listOfUsers.value(0), false);
    } else if (type == FMSChatEvent::ON_USER_LIST + key) {
        send(ChatProducerNotificationNames::CHAT_USER_LIST_RECEIVED, event.chatData.listOfUsers);
    } else if (type == FMSChatEvent::ON_SET_HISTORY + key) {
        send(ChatProducerNotificationNames::CHAT_HISTORY_RECEIVED, event.chatData.messages);
    } else if (type == FMSChatEvent::CLEAR_CHAT_APPROVED + key) {
        _history.clear();
        send(ChatProducerNotificationNames::CHAT_CLEARED);
    }
}

void ChatProxy::handOn(const QList<ChatMessage>& messages)
{
    _history.append(messages);
    // Drops the oldest first: 195 kept messages and 10 new ones make 205, so 5 leave. The notices
    // below still carry the whole new batch.
    if (_history.size() > ChatMessage::KEPT_MESSAGES)
        _history.remove(0, _history.size() - ChatMessage::KEPT_MESSAGES);
    send(ChatProducerNotificationNames::CHAT_MESSAGES_RECEIVED, messages);
    // Sent under the plain name with the key in the payload, so a listener can count new messages
    // across chats, while the notice above reaches this chat's listeners.
    sendNotification(ChatProducerNotificationNames::NEW_MESSAGES_ADDED,
                     brenmoor::chat::NewMessagesAddedPayload{int(messages.size()), _chatPK.pk});
}

void ChatProxy::onMessages(const QList<platform::amf::Value>& entries)
{
    QList<ChatMessage> messages;
    for (const auto& entry : entries)
        messages.append(ChatMessage::fromEntry(entry));
    if (!_toLanguage) {
        handOn(messages);
        return;
    }
    // A queue that already holds messages has a translation out for its head, and that answer
    // resumes the work. Starting another step here would ask for the same message again.
    const bool wasEmpty = _pendingForTranslation.isEmpty();
    _pendingForTranslation.append(messages);
    if (wasEmpty)
        translationStep();
}

void ChatProxy::translationStep()
{
    // Each pass either removes the head or sends it for translation and returns, so messages keep
    // their order and the loop ends. The reference m is no longer valid once passOn has taken the
    // head off.
    while (!_pendingForTranslation.isEmpty()) {
        const ChatMessage& m = _pendingForTranslation.first();
        const bool own = m.userPK == ownUserKey();
        // A queue over the bound sheds its oldest messages untranslated: with three too many, the
        // first three are passed on as they are and translation starts at the fourth.
        if (own || !_toLanguage || _pendingForTranslation.size() > MAX_MESSAGES_FOR_TRANSLATION) {
            passOn(QString(), false);
            continue;
        }
        if (m.text.size() > MAX_CHARS_FOR_TRANSLATION) {
            passOn({}, true);
            continue;
        }
        const auto translation = translator();
        if (!translation) {
            passOn({}, true);
            continue;
        }
        // Set before the call, because translateReturn and translateFault discard an answer that
        // arrives while it is false.
        _translating = true;
        // The empty source language leaves the "from" parameter of the request without a value.
        translation->translate(std::static_pointer_cast<ChatProxy>(shared_from_this()), m.text, QString(),
                               _toLanguage->code);
        return;
    }
}

// Takes the head off and hands it on in one of three forms: failed, translated, or as it is. A
// null text means as it is, which differs from an empty one, so callers pass QString() for that
// case.
void ChatProxy::passOn(const QString& text, bool failed)
{
    if (_pendingForTranslation.isEmpty())
        return;
    ChatMessage m = _pendingForTranslation.takeFirst();
    // Only a real translation names its language: a message passed on as it
    // is, or one that could not be translated, shows no "Translated into".
    if (failed)
        m.translatedText = COULD_NOT_TRANSLATE;
    else if (!text.isNull() && m.userPK != ownUserKey()) {
        m.translatedText = text;
        m.translationLanguage = _toLanguage;
    }
    handOn({m});
}

void ChatProxy::translateReturn(const QString& text)
{
    // Reading and clearing the flag in one step lets a single answer through per request; a second
    // one would otherwise take the next message off the queue with the wrong text.
    if (!std::exchange(_translating, false))
        return;
    passOn(text, false);
    translationStep();
}

void ChatProxy::translateFault(const QString&, const QString&)
{
    if (!std::exchange(_translating, false))
        return;
    // The fault's code and text are ignored: whatever the reason, the message shows the same
    // failure text, and the queue moves on.
    passOn({}, true);
    translationStep();
}

std::shared_ptr<TranslateProxyI> ChatProxy::translator() const
{
    // Looked up for each message, so a translator registered or removed later takes effect at the
    // next one. A null result marks the message as failed.
    return facade()->retrieveProxyAs<TranslateProxyI>(InfraModelProxiesNames::TRANSLATE_PROXY + _chatPK.pk);
}

void ChatProxy::translateHistory()
{
    const bool wasEmpty = _pendingForTranslation.isEmpty();
    // The history is emptied because handOn appends each message again as it leaves the queue;
    // kept, it would hold them twice. Listeners receive these messages anew.
    _pendingForTranslation.append(_history);
    _history.clear();
    if (wasEmpty)
        translationStep();
}

namespace {
// A typing mark's key: the member and the session, as a stop report names them.
QString typerMark(const QString& userPK, const QString& sessionSuffix)
{
    // The line break keeps pairs apart that would otherwise join to the same text, such as "1"
    // with "23" and "12" with "3".
    return userPK + QLatin1Char('\n') + sessionSuffix;
}
} // namespace

void ChatProxy::onTyping(const platform::amf::Value& entry, bool started)
{
    const QString who = typerKeyOf(entry);
    const QString mark = typerMark(who, entryText(entry, QStringLiteral("sessionSuffix")));
    if (started) {
        // The user's own start is not listed, though a report is still scheduled below.
        if (who != ownUserKey()) {
            // A start repeated by the same member keeps one mark and its place.
            Typer& typer = _typersList[mark];
            // Zero stands for an entry just created by the lookup. Numbers are raised before use,
            // so a listed typer has a nonzero one.
            if (typer.order == 0)
                typer.order = ++_typersBegun;
            typer.status = ChatTypingStatus::fromEntry(entry);
            typer.lapsesAt = platform::runtime::scheduler().currentTimeMs() + TYPING_LAPSE;
            if (!_typersLapse) {
                const std::weak_ptr<ChatProxy> self = std::static_pointer_cast<ChatProxy>(shared_from_this());
                _typersLapse = platform::runtime::scheduler().createTimer([self] {
                    if (const auto me = self.lock())
                        me->dropLapsedTypers();
                });
            }
            // A running timer is left alone even when a mark was renewed. If a member starts at 0
            // and repeats at 4, the timer fires at the first lapse, finds 4 still to go and is
            // started again for that rest.
            if (!_typersLapse->isActive())
                _typersLapse->start(TYPING_LAPSE, false);
        }
    } else {
        _typersList.remove(mark);
    }
    // The window hears the list once per turn, however many reports came in it.
    if (std::exchange(_typingReportDue, true))
        return;
    const std::weak_ptr<ChatProxy> self = std::static_pointer_cast<ChatProxy>(shared_from_this());
    platform::runtime::scheduler().callLater([self] {
        if (const auto me = self.lock())
            me->reportTypers();
    });
}

void ChatProxy::reportTypers()
{
    // Cleared first, so a change made while the notice is handled schedules a new report.
    _typingReportDue = false;
    QList<const Typer*> inOrder;
    inOrder.reserve(_typersList.size());
    for (const Typer& typer : std::as_const(_typersList))
        inOrder.append(&typer);
    // Sorted by when each began typing, so the names keep their places in the window whatever
    // order the container yields. The pointers stay valid because the container is not changed
    // before the statuses are copied.
    std::sort(inOrder.begin(), inOrder.end(), [](const Typer* a, const Typer* b) { return a->order < b->order; });
    QList<ChatTypingStatus> statuses;
    statuses.reserve(inOrder.size());
    for (const Typer* typer : std::as_const(inOrder))
        statuses.append(typer->status);
    send(ChatProducerNotificationNames::CHAT_TYPING_STATUS_RECEIVED, statuses);
}

void ChatProxy::dropLapsedTypers()
{
    const qint64 now = platform::runtime::scheduler().currentTimeMs();
    // Zero means no mark is left to wait for. With now at 100 and marks lapsing at 90, 130 and
    // 120, the first is erased, next becomes 120 and the timer is started for 20.
    qint64 next = 0;
    bool dropped = false;
    for (auto it = _typersList.begin(); it != _typersList.end();) {
        if (it->lapsesAt <= now) {
            it = _typersList.erase(it);
            dropped = true;
        } else {
            next = next == 0 ? it->lapsesAt : std::min(next, it->lapsesAt);
            ++it;
        }
    }
    _typersLapse->stop();
    if (next != 0)
        _typersLapse->start(int(next - now), false);
    if (dropped)
        reportTypers();
}

void ChatProxy::startTyping()
{
    if (!isUp())
        return;
    if (!_typingTimer)
        _typingTimer = platform::runtime::scheduler().createTimer([this] {
            // Stopped here as well because stopTyping returns before its own stop when the
            // connection is down.
            _typingTimer->stop();
            stopTyping();
        });
    // An active timer means the server was already told. Further keystrokes just restart the
    // interval, and the stop goes out once it passes without one.
    if (!_typingTimer->isActive())
        _chatConnection->startTyping(_chatPK.pk);
    _typingTimer->start(TYPING_INTERVAL, false);
}

void ChatProxy::stopTyping()
{
    if (!isUp())
        return;
    if (_typingTimer)
        _typingTimer->stop();
    _chatConnection->stopTyping(_chatPK.pk);
}

void ChatProxy::startTranslate()
{
    if (!isUp())
        return;
    // Not sent while the typing timer is active; stopTranslate has no such condition.
    if (!_typingTimer || !_typingTimer->isActive())
        _chatConnection->startTranslate(_chatPK.pk);
}

void ChatProxy::stopTranslate()
{
    if (isUp())
        _chatConnection->stopTranslate(_chatPK.pk);
}

bool ChatProxy::sendMessage(const QString& text)
{
    // Only into a chat the chat server confirmed: text sent before would be
    // lost while it looked sent.
    if (!isConnected())
        return false;
    _chatConnection->sendMessage(_chatPK.pk, text);
    // Ends the typing mark at once instead of waiting for the interval to pass.
    stopTyping();
    return true;
}

bool ChatProxy::sendSystemMessage(const QString& text)
{
    // Needs the confirmed chat as sendMessage does; false tells the caller that the text was not
    // sent.
    if (!isConnected())
        return false;
    _chatConnection->sendSystemMessage(_chatPK.pk, text);
    stopTyping();
    return true;
}

void ChatProxy::requestUsersList()
{
    // Tests just that a connection object exists; the connection itself drops the call while it is
    // not connected.
    if (_chatConnection)
        _chatConnection->requestUsersList(_chatPK.pk);
}

void ChatProxy::reconnectToUrl(const QString& chatServerAddress)
{
    if (_chatConnection) {
        // Unsubscribing comes first, so events caused by the closing do not start a retry on the
        // connection being left.
        detach();
        _chatConnection->closeChat(_chatPK.pk);
    }
    _chatConnection.reset();
    // Must be cleared before attach, whose connect() would otherwise treat the new connection as
    // already joined if it is up.
    _chatInitialized = false;
    _waitingForConnect = false;
    attach(chatServerAddress);
}

void ChatProxy::closeChat()
{
    // Without a connection nothing happens and no notice is sent, so a repeated close is announced
    // once.
    if (!_chatConnection)
        return;
    detach();
    _chatConnection->closeChat(_chatPK.pk);
    _chatConnection.reset();
    _chatInitialized = false;
    _waitingForConnect = false;
    _checkList.reset();
    _chatStatus = ChatStatusConstants::NEVER_CONNECTED;
    send(ChatProducerNotificationNames::CHAT_CLOSED);
}

void ChatProxy::clearChat()
{
    // Just asks the server. The kept history is emptied when the approval comes back through
    // onChatEvent.
    if (isUp())
        _chatConnection->clearChat(_chatPK.pk);
}

} // namespace vx::common::chat
