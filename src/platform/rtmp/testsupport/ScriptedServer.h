// An RTMP server in the test process, for what nginx does not do: data
// messages (onMetaData, onCuePoint), server calls on the client, call
// results and errors, a rejected connect, a dropped connection, switching
// play. It speaks the server side of the handshake, the chunk stream and
// AMF0 commands through the library's own session, answers connect,
// createStream and play as a media server does, records everything it hears
// and lets a test script the rest.
#pragma once

#include "platform/rtmp/Command.h"
#include "platform/rtmp/Session.h"

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <functional>
#include <memory>
#include <vector>

namespace vx::platform::rtmp::test {

class ScriptedServer;

// One client connection as the server sees it.
class ServerPeer {
public:
    struct Heard {
        quint32 streamId;
        Command command;
    };

    ServerPeer(ScriptedServer& server, QTcpSocket* socket);
    ~ServerPeer();

    void send(const Message& message, quint32 chunkStreamId = ChunkStreamId::Command);
    void sendCommand(quint32 streamId, const Command& command);
    // A server call on the client; transaction 0 asks for no answer.
    void call(const QString& name, double transactionId, const QList<amf::Value>& args);
    void sendStatus(quint32 streamId, const QString& level, const QString& code, const QString& description = {});
    void sendData(quint32 streamId, const QString& handler, const QList<amf::Value>& args, quint32 timestamp = 0);
    void sendMedia(quint32 streamId, quint8 type, quint32 timestamp, const QByteArray& payload);
    void sendUserControl(quint16 event, quint32 value);
    // Cuts the connection without a word.
    void drop();

    std::vector<Heard> heard;             // commands, in order
    std::vector<UserControl> userControl; // user control events from the client
    QList<amf::Value> connectArgs;        // the arguments after connect's command object
    amf::Value connectObject;
    bool closedByClient = false;

    const Heard* find(const QString& name) const;
    bool encrypted() const { return _session->isEncrypted(); } // the client asked for the encrypted handshake

private:
    void onCommand(quint32 streamId, const Command& c);

    ScriptedServer& _server;
    QTcpSocket* _socket;
    std::unique_ptr<Session> _session;
    quint32 _nextStream = 1;
};

class ScriptedServer : public QObject {
    Q_OBJECT

public:
    ScriptedServer();
    ~ScriptedServer() override;

    // Speaks RTMP over TLS with this certificate (rtmps://); set before listen().
    void useTls(const QSslCertificate& certificate, const QSslKey& key);
    // Listens on loopback, on the given port or a free one; 0 when that failed.
    quint16 listen(quint16 port = 0);
    QString url(const QString& app = QStringLiteral("app")) const;

    // Answer connect with _error "NetConnection.Connect.Rejected".
    bool rejectConnect = false;
    // Streams that play answers with "NetStream.Play.StreamNotFound".
    QStringList missingStreams;
    // Runs for each command after it is recorded; returning true skips the
    // server's own answer.
    std::function<bool(ServerPeer&, quint32 streamId, const Command&)> script;

    const std::vector<std::unique_ptr<ServerPeer>>& peers() const { return _peers; }
    ServerPeer* peer() const { return _peers.empty() ? nullptr : _peers.back().get(); }

private:
    std::unique_ptr<QTcpServer> _tcp;
    bool _tls = false;
    std::vector<std::unique_ptr<ServerPeer>> _peers;
};

} // namespace vx::platform::rtmp::test
