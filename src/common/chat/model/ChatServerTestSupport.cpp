/*
 * Plays the chat server for tests by hooking a single handler into the scripted RTMP server. Each
 * command from a client arrives in handle, which logs it, updates the rooms and replies to the
 * caller or, through toRoom, to the members of a room. Rooms hold connected clients, known by
 * their place in the server's peer list, next to scripted participants marked -1, who are listed
 * but never sent anything. The test side drives the same rooms through joinAsParticipant, say and
 * typing, so clients get the same methods as from a real member. Call listen before address, which
 * uses the stored port.
 */
#include "common/chat/model/ChatServerTestSupport.h"

#include "platform/runtime/Scheduler.h"

#include <QDateTime>

namespace vx::common::chat::test {

using platform::amf::Value;
using platform::rtmp::object;
using platform::rtmp::test::ServerPeer;

ScriptedChatServer::ScriptedChatServer()
{
    // The result tells the RTMP server whether the command was dealt with here; false leaves it to
    // the server's own handling. The lambda holds this, so the object has to stay where it was
    // built.
    _server.script = [this](ServerPeer& peer, quint32, const platform::rtmp::Command& command) {
        return handle(peer, command);
    };
}

ScriptedChatServer::~ScriptedChatServer() = default;

quint16 ScriptedChatServer::listen(quint16 port)
{
    _port = _server.listen(port);
    return _port;
}

QString ScriptedChatServer::address(const QString& application) const
{
    return QStringLiteral("127.0.0.1:%1/%2").arg(_port).arg(application);
}

void ScriptedChatServer::dropAll()
{
    for (const auto& peer : _server.peers())
        peer->drop();
    // Scripted participants stay in their rooms, so a client that reconnects and sends initChat
    // finds them again. The recorded calls stay too.
    for (auto& members : _rooms)
        members.removeIf([](const Member& m) { return m.peer >= 0; });
}

QList<ScriptedChatServer::Call> ScriptedChatServer::callsNamed(const QString& name) const
{
    QList<Call> found;
    for (const auto& call : _calls)
        if (call.name == name)
            found.append(call);
    return found;
}

int ScriptedChatServer::connectionCount() const
{
    return int(_server.peers().size());
}

// Matches by object identity, not by any name the client gave. The place found is the number
// stored in Member::peer and Call::peer.
int ScriptedChatServer::indexOf(const ServerPeer& peer) const
{
    const auto& peers = _server.peers();
    for (std::size_t i = 0; i < peers.size(); ++i)
        if (peers[i].get() == &peer)
            return int(i);
    return -1;
}

std::optional<ScriptedChatServer::Member> ScriptedChatServer::memberOf(const QString& chatKey, int peer) const
{
    // value() yields an empty list for an unknown key, so a lookup never creates a room.
    for (const auto& m : _rooms.value(chatKey))
        if (m.peer == peer)
            return m;
    return std::nullopt;
}

// With duplicate keys in a room the first to have joined wins.
std::optional<ScriptedChatServer::Member> ScriptedChatServer::memberByKey(const QString& chatKey,
                                                                         const QString& userPk) const
{
    for (const auto& m : _rooms.value(chatKey))
        if (m.userPk == userPk)
            return m;
    return std::nullopt;
}

// The default except of -2 equals no member's number, so nobody is left out. With clients 0 and 1
// and a participant in a room, except 0 reaches client 1 alone.
void ScriptedChatServer::toRoom(const QString& chatKey, const QString& method, const QList<Value>& args, int except)
{
    const auto& peers = _server.peers();
    for (const auto& m : _rooms.value(chatKey))
        if (m.peer >= 0 && m.peer != except && m.peer < int(peers.size()))
            peers[std::size_t(m.peer)]->call(method, 0, args);
}

Value ScriptedChatServer::typingEntry(const Member& member) const
{
    // The key's member name is variable so that a test can send either spelling. The time is the
    // scheduler's clock, while messages carry the wall clock.
    return object({{typerKeyName, member.userPk},
                   {QStringLiteral("sessionSuffix"), member.sessionSuffix},
                   {QStringLiteral("displayName"), member.displayName},
                   {QStringLiteral("firstName"), member.firstName},
                   {QStringLiteral("timestamp"), double(platform::runtime::scheduler().currentTimeMs())}});
}

bool ScriptedChatServer::handle(ServerPeer& peer, const platform::rtmp::Command& command)
{
    const int index = indexOf(peer);
    if (command.name == QLatin1String("connect")) {
        // Copied at each connect, so changing the flag affects the next connection attempt and not
        // those already made.
        _server.rejectConnect = rejectConnect;
        return silent; // the RTMP server answers connect itself
    }
    // Names starting with an underscore are RTMP replies such as _result, not chat calls. They and
    // createStream go unrecorded.
    if (command.name == QLatin1String("createStream") || command.name.startsWith(QLatin1Char('_')))
        return false;
    const Call call{index, command.name, command.args};
    // Recorded before the silent check, so a test can still see what a silent server heard.
    _calls.append(call);
    if (silent)
        return true;
    // value() gives a default for a missing argument, so a call without arguments does not read
    // past the list.
    const QString key = command.args.value(0).toString();
    if (command.name == QLatin1String("initChat")) {
        // Being ignored wins over being refused when both flags are set.
        if (ignoreInit) {
        } else if (refuseInit) {
            peer.call(QStringLiteral("initChatResult"), 0, {key, false});
        } else {
            auto& members = _rooms[key];
            // A repeated initChat from one connection replaces its entry; otherwise that client
            // would get every room message twice.
            members.removeIf([index](const Member& m) { return m.peer == index; });
            members.append(Member{index, command.args.value(1).toString(), command.args.value(2).toString(),
                                  command.args.value(3).toString(), command.args.value(4).toString()});
            peer.call(QStringLiteral("initChatResult"), 0, {key, true});
        }
    } else if (command.name == QLatin1String("msgFromClient")) {
        // A sender who has not joined the room gets no relay. The message goes back to its sender
        // as well, since no one is excepted.
        if (const auto from = memberOf(key, index)) {
            const auto entry = object({{QStringLiteral("callingUserPK"), from->userPk},
                                       {QStringLiteral("display_name"), from->displayName},
                                       {QStringLiteral("newMessageTime"),
                                        double(QDateTime::currentMSecsSinceEpoch())},
                                       {QStringLiteral("text"), command.args.value(1)}});
            auto list = std::make_shared<platform::amf::Array>();
            list->dense.append(entry);
            toRoom(key, QStringLiteral("msgFromSrvr"), {key, Value(list)});
        }
    } else if (command.name == QLatin1String("startTyping") || command.name == QLatin1String("stopTyping")) {
        // Unlike a message, the typing status skips the client that caused it.
        if (const auto from = memberOf(key, index))
            toRoom(key,
                   command.name == QLatin1String("startTyping") ? QStringLiteral("addTypingStatus")
                                                                : QStringLiteral("removeTypingStatus"),
                   {key, typingEntry(*from)}, index);
    } else if (command.name == QLatin1String("clearChat")) {
        if (approveClearing && memberOf(key, index))
            toRoom(key, QStringLiteral("clearChatApproved"), {key, true});
    } else if (command.name == QLatin1String("closeChat")) {
        _rooms[key].removeIf([index](const Member& m) { return m.peer == index; });
    } else if (command.name == QLatin1String("getUserList")) {
        // Only the asker is answered, and the list includes scripted participants.
        auto list = std::make_shared<platform::amf::Array>();
        for (const auto& m : _rooms.value(key))
            list->dense.append(object({{QStringLiteral("userPk"), m.userPk},
                                       {QStringLiteral("displayName"), m.displayName}}));
        peer.call(QStringLiteral("getUserListResult"), 0, {key, Value(list)});
    }
    // Runs after the replies above were issued, so a script that speaks here follows the server's
    // own answer. It is not reached while silent.
    if (onCall)
        onCall(call);
    return true;
}

void ScriptedChatServer::joinAsParticipant(const QString& chatKey, const Member& member)
{
    Member m = member;
    // Whatever number the caller passed, -1 keeps toRoom from taking the participant for a
    // connection.
    m.peer = -1;
    _rooms[chatKey].append(m);
}

void ScriptedChatServer::say(const QString& chatKey, const QString& userPk, const QString& text)
{
    const auto from = memberByKey(chatKey, userPk);
    // The speaker need not have joined: an unknown user speaks with the key as display name.
    const auto entry = object({{QStringLiteral("callingUserPK"), userPk},
                               {QStringLiteral("display_name"), from ? from->displayName : userPk},
                               {QStringLiteral("newMessageTime"), double(QDateTime::currentMSecsSinceEpoch())},
                               {QStringLiteral("text"), text}});
    auto list = std::make_shared<platform::amf::Array>();
    list->dense.append(entry);
    toRoom(chatKey, QStringLiteral("msgFromSrvr"), {chatKey, Value(list)});
}

void ScriptedChatServer::typing(const QString& chatKey, const QString& userPk, bool started)
{
    const auto from = memberByKey(chatKey, userPk);
    // A typing entry is filled from the member's fields, so a user who is not in the room sends
    // nothing.
    if (!from)
        return;
    toRoom(chatKey, started ? QStringLiteral("addTypingStatus") : QStringLiteral("removeTypingStatus"),
           {chatKey, typingEntry(*from)});
}

} // namespace vx::common::chat::test
