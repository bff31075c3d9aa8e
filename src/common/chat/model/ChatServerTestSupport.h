// A chat server on loopback for the chat's tests and the sample run: the
// scripted RTMP server answering the chat server's calls. It keeps rooms by
// chat key, records every call with its arguments, answers initChat, relays
// messages to the room, tells the others who types, approves clearing, and
// can refuse, drop or go silent. A scripted participant can speak and type
// in a room without a connection of its own.
#pragma once

#include "platform/rtmp/testsupport/ScriptedServer.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace vx::common::chat::test {

class ScriptedChatServer {
public:
    // One call the server heard, with its arguments.
    struct Call {
        int peer = 0; // the connection's place in the order of connections
        QString name;
        QList<platform::amf::Value> args;
    };
    // Someone in a room: a connected client (peer >= 0) or the scripted participant (-1).
    struct Member {
        int peer = -1;
        QString userPk;
        QString sessionSuffix;
        QString displayName;
        QString firstName;
    };

    ScriptedChatServer();
    ~ScriptedChatServer();

    // Listens on loopback on a free port (or the given one); 0 when it cannot.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return _port; }
    // The chat server address of an application, as the platform names it:
    // "127.0.0.1:<port>/<application>", no scheme.
    QString address(const QString& application = QStringLiteral("chat")) const;

    // Answers initChat with a refusal.
    bool refuseInit = false;
    // Records initChat and leaves it unanswered.
    bool ignoreInit = false;
    // Answers nothing at all (connect included).
    bool silent = false;
    // Refuses connections.
    bool rejectConnect = false;
    // Answers clearChat with clearChatApproved to the room.
    bool approveClearing = true;
    // The member name of the typer's user key in typing entries ("userPk" or "userPK").
    QString typerKeyName = QStringLiteral("userPk");

    // Cuts every client connection without a word.
    void dropAll();

    const QList<Call>& calls() const { return _calls; }
    QList<Call> callsNamed(const QString& name) const;
    int connectionCount() const;
    QList<Member> room(const QString& chatKey) const { return _rooms.value(chatKey); }

    // The scripted participant: joins a room, speaks and types in it.
    void joinAsParticipant(const QString& chatKey, const Member& member);
    void say(const QString& chatKey, const QString& userPk, const QString& text);
    void typing(const QString& chatKey, const QString& userPk, bool started);

    // Heard after each call the server handled (the participant's script).
    std::function<void(const Call&)> onCall;

    platform::rtmp::test::ScriptedServer& rtmp() { return _server; }

private:
    bool handle(platform::rtmp::test::ServerPeer& peer, const platform::rtmp::Command& command);
    int indexOf(const platform::rtmp::test::ServerPeer& peer) const;
    void toRoom(const QString& chatKey, const QString& method, const QList<platform::amf::Value>& args, int except = -2);
    std::optional<Member> memberOf(const QString& chatKey, int peer) const;
    std::optional<Member> memberByKey(const QString& chatKey, const QString& userPk) const;
    platform::amf::Value typingEntry(const Member& member) const;

    platform::rtmp::test::ScriptedServer _server;
    quint16 _port = 0;
    QList<Call> _calls;
    QHash<QString, QList<Member>> _rooms;
};

} // namespace vx::common::chat::test
