/*
 * Carries the calls between the chats and their server in both directions. The constructor
 * registers a method for each call the server may make; each unpacks its arguments by position and
 * ends in raise, which emits one chatEvent named after the kind and the chat key. Calls to the
 * server go through callServer, which drops them while no connection is active. No chat state is
 * kept here: a listener such as ChatProxy picks out its own events by their type.
 */
#include "common/chat/model/ChatConnection.h"

#include "platform/rtmp/NetConnection.h"

namespace vx::common::chat {

using platform::amf::Value;

namespace {
// Takes just the array's indexed items; members stored under names are left out. A value that is
// not an array gives an empty list.
QList<Value> itemsOf(const Value& list)
{
    if (const auto array = list.array())
        return array->dense;
    return {};
}
} // namespace

// The base receives a copy of the address in its list before the member takes the original by
// move, since bases are initialised first.
ChatConnection::ChatConnection(QString chatUrl, QList<infra::PortAndProtocol> ports, QObject* parent)
    : BaseFMSConnection(QStringList{chatUrl}, std::move(ports), parent), _chatUrl(std::move(chatUrl))
{
    auto& c = client();
    // Reading with value() keeps a call with too few arguments from running past the list: a
    // missing key becomes the text of a default Value, and a missing second argument is read as
    // undefined.
    auto key = [](const QList<Value>& args) { return args.value(0).toString(); };
    // The registered names are the ones the server calls, so renaming a C++ method must leave
    // these strings alone.
    c.setMethod(QStringLiteral("initChatResult"), [this, key](const QList<Value>& args) {
        initChatResult(key(args), args.value(1).toBool());
        return Value();
    });
    c.setMethod(QStringLiteral("msgFromSrvr"), [this, key](const QList<Value>& args) {
        msgFromSrvr(key(args), args.value(1, Value::undefined()));
        return Value();
    });
    c.setMethod(QStringLiteral("getUserListResult"), [this, key](const QList<Value>& args) {
        getUserListResult(key(args), args.value(1, Value::undefined()));
        return Value();
    });
    c.setMethod(QStringLiteral("addToUserList"), [this, key](const QList<Value>& args) {
        addToUserList(key(args), args.value(1, Value::undefined()));
        return Value();
    });
    c.setMethod(QStringLiteral("removeFromUserList"), [this, key](const QList<Value>& args) {
        removeFromUserList(key(args), args.value(1, Value::undefined()));
        return Value();
    });
    c.setMethod(QStringLiteral("addTypingStatus"), [this, key](const QList<Value>& args) {
        addTypingStatus(key(args), args.value(1, Value::undefined()));
        return Value();
    });
    c.setMethod(QStringLiteral("removeTypingStatus"), [this, key](const QList<Value>& args) {
        removeTypingStatus(key(args), args.value(1, Value::undefined()));
        return Value();
    });
    c.setMethod(QStringLiteral("clearChatApproved"), [this, key](const QList<Value>& args) {
        clearChatApproved(key(args));
        return Value();
    });
}

ChatConnection::~ChatConnection() = default;

// The call is dropped without queueing or an error, so a caller that has to know whether it went
// out must test the connection first, as ChatProxy::sendMessage does.
void ChatConnection::callServer(const QString& name, const QList<Value>& args)
{
    if (!isConnected())
        return;
    activeConnection()->call(name, nullptr, args);
}

void ChatConnection::initChat(const QString& chatKey, const QString& userKey, const QString& sessionSuffix,
                              const QString& displayName, const QString& firstName, const QString& avatarUrl,
                              const QString& md5, const QString& eventId)
{
    // The server receives these by position, so their order and number, with the constant true
    // between avatarUrl and md5, must be kept.
    callServer(QStringLiteral("initChat"),
               {chatKey, userKey, sessionSuffix, displayName, firstName, avatarUrl, Value(true), md5, eventId});
}

void ChatConnection::requestUsersList(const QString& chatKey)
{
    callServer(QStringLiteral("getUserList"), {chatKey});
}

void ChatConnection::startTyping(const QString& chatKey)
{
    callServer(QStringLiteral("startTyping"), {chatKey});
}

void ChatConnection::stopTyping(const QString& chatKey)
{
    callServer(QStringLiteral("stopTyping"), {chatKey});
}

void ChatConnection::startTranslate(const QString& chatKey, const std::optional<QString>& first,
                                    const std::optional<QString>& second)
{
    // An absent language is sent as null instead of being left out, so the call has three
    // arguments in each case. ChatProxy passes just the key, which gives key, null, null.
    callServer(QStringLiteral("startTranslate"),
               {chatKey, first ? Value(*first) : Value::null(), second ? Value(*second) : Value::null()});
}

void ChatConnection::stopTranslate(const QString& chatKey)
{
    callServer(QStringLiteral("stopTranslate"), {chatKey});
}

void ChatConnection::sendMessage(const QString& chatKey, const QString& text)
{
    callServer(QStringLiteral("msgFromClient"), {chatKey, text});
}

void ChatConnection::sendSystemMessage(const QString& chatKey, const QString& text)
{
    callServer(QStringLiteral("systemMsgFromClient"), {chatKey, text});
}

void ChatConnection::closeChat(const QString& chatKey)
{
    callServer(QStringLiteral("closeChat"), {chatKey});
}

void ChatConnection::clearChat(const QString& chatKey)
{
    callServer(QStringLiteral("clearChat"), {chatKey});
}

void ChatConnection::raise(const QString& kind, const QString& chatKey, QList<Value> messages, QList<Value> users)
{
    // For the kind "onGetMsg" and the key "7,2" the type is "onGetMsg7,2". Every listener of this
    // connection receives the event, and the joined type is what keeps the chats apart. The data
    // fields not set here stay empty.
    FMSChatEvent event;
    event.type = kind + chatKey;
    event.chatData.chatPk = chatKey;
    event.chatData.messages = std::move(messages);
    event.chatData.listOfUsers = std::move(users);
    emit chatEvent(event);
}

void ChatConnection::initChatResult(const QString& chatKey, bool success)
{
    raise(success ? FMSChatEvent::ON_INITIALIZED : FMSChatEvent::ON_INIT_REFUSED, chatKey);
}

void ChatConnection::msgFromSrvr(const QString& chatKey, const Value& messages)
{
    // A null sends no event, but a value that is not an array still raises one with no messages.
    if (!messages.isNull())
        raise(FMSChatEvent::ON_GET_MSG, chatKey, itemsOf(messages));
}

void ChatConnection::getUserListResult(const QString& chatKey, const Value& users)
{
    // Raised even for a null list, unlike the single-user calls below, so the requester hears an
    // empty list as an answer.
    raise(FMSChatEvent::ON_USER_LIST, chatKey, {}, itemsOf(users));
}

void ChatConnection::addToUserList(const QString& chatKey, const Value& user)
{
    // A single user travels as a list of one, so the event keeps the same shape as a full user
    // list.
    if (!user.isNull())
        raise(FMSChatEvent::ON_ADD_USER, chatKey, {}, {user});
}

void ChatConnection::removeFromUserList(const QString& chatKey, const Value& user)
{
    if (!user.isNull())
        raise(FMSChatEvent::ON_REMOVE_USER, chatKey, {}, {user});
}

void ChatConnection::addTypingStatus(const QString& chatKey, const Value& entry)
{
    // ChatProxy reads this entry back as the first item of listOfUsers; the event's type alone
    // says whether typing began or ended.
    if (!entry.isNull())
        raise(FMSChatEvent::ON_ADD_TYPING, chatKey, {}, {entry});
}

void ChatConnection::removeTypingStatus(const QString& chatKey, const Value& entry)
{
    if (!entry.isNull())
        raise(FMSChatEvent::ON_REMOVE_TYPING, chatKey, {}, {entry});
}

void ChatConnection::clearChatApproved(const QString& chatKey)
{
    // Carries no data. ChatProxy empties its history on this event and not when it asks for the
    // clearing.
    raise(FMSChatEvent::CLEAR_CHAT_APPROVED, chatKey);
}

} // namespace vx::common::chat
