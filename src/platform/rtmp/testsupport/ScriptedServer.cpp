#include "platform/rtmp/testsupport/ScriptedServer.h"

#include "platform/rtmp/Control.h"

#include <QtNetwork/QSslServer>

namespace vx::platform::rtmp::test {

ServerPeer::ServerPeer(ScriptedServer& server, QTcpSocket* socket) : _server(server), _socket(socket)
{
    _session = std::make_unique<Session>(Session::Role::Server,
        Session::Callbacks{[this](const QByteArray& b) {
                               if (_socket)
                                   _socket->write(b);
                           },
                           {},
                           [this](Message&& m) {
                               if (m.type == MessageType::CommandAmf0 || m.type == MessageType::CommandAmf3)
                                   onCommand(m.streamId, readCommand(m));
                           },
                           [this](const UserControl& u) { userControl.push_back(u); }});
    _session->start();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] {
        try {
            _session->receive(_socket->readAll());
        } catch (const ProtocolError&) {
            drop();
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { closedByClient = true; });
}

ServerPeer::~ServerPeer()
{
    if (_socket) {
        _socket->disconnect();
        _socket->abort();
        _socket->deleteLater();
    }
}

const ServerPeer::Heard* ServerPeer::find(const QString& name) const
{
    for (const auto& h : heard)
        if (h.command.name == name)
            return &h;
    return nullptr;
}

void ServerPeer::send(const Message& message, quint32 chunkStreamId)
{
    if (_session->isOpen())
        _session->send(message, chunkStreamId);
}

void ServerPeer::sendCommand(quint32 streamId, const Command& command) { send(commandMessage(command, streamId)); }

void ServerPeer::call(const QString& name, double transactionId, const QList<amf::Value>& args)
{
    sendCommand(0, Command{name, transactionId, amf::Value(), args});
}

void ServerPeer::sendStatus(quint32 streamId, const QString& level, const QString& code, const QString& description)
{
    sendCommand(streamId, Command{QStringLiteral("onStatus"), 0, amf::Value(), {statusInfo(level, code, description)}});
}

void ServerPeer::sendData(quint32 streamId, const QString& handler, const QList<amf::Value>& args, quint32 timestamp)
{
    send(dataMessage(DataMessage{handler, args}, streamId, timestamp), ChunkStreamId::Media);
}

void ServerPeer::sendMedia(quint32 streamId, quint8 type, quint32 timestamp, const QByteArray& payload)
{
    send(Message{type, streamId, timestamp, payload}, ChunkStreamId::Media);
}

void ServerPeer::sendUserControl(quint16 event, quint32 value)
{
    send(userControlMessage(event, value), ChunkStreamId::Control);
}

void ServerPeer::drop()
{
    if (!_socket)
        return;
    _session->close();
    QTcpSocket* s = std::exchange(_socket, nullptr);
    s->disconnect();
    s->abort();
    s->deleteLater();
}

void ServerPeer::onCommand(quint32 streamId, const Command& c)
{
    heard.push_back({streamId, c});
    if (_server.script && _server.script(*this, streamId, c))
        return;
    const auto status = QStringLiteral("status");
    if (c.name == QLatin1String("connect")) {
        connectObject = c.commandObject;
        connectArgs = c.args;
        if (_server.rejectConnect) {
            sendCommand(0, Command{QStringLiteral("_error"), c.transactionId, amf::Value(),
                                   {statusInfo(QStringLiteral("error"), QStringLiteral("NetConnection.Connect.Rejected"),
                                               QStringLiteral("not on the list"))}});
            return;
        }
        _session->setWindowAckSize(DEFAULT_WINDOW_ACK_SIZE);
        _session->setPeerBandwidth(DEFAULT_WINDOW_ACK_SIZE, PeerBandwidthLimit::Dynamic);
        _session->setOutgoingChunkSize(4096);
        sendCommand(0, Command{QStringLiteral("_result"), c.transactionId,
                               object({{QStringLiteral("fmsVer"), QStringLiteral("VX/1,0,0,0")},
                                       {QStringLiteral("capabilities"), 31.0}}),
                               {statusInfo(status, QStringLiteral("NetConnection.Connect.Success"),
                                           QStringLiteral("Connection succeeded."))}});
    } else if (c.name == QLatin1String("createStream")) {
        sendCommand(0, Command{QStringLiteral("_result"), c.transactionId, amf::Value(), {double(_nextStream++)}});
    } else if (c.name == QLatin1String("play")) {
        const QString name = c.args.value(0).toString();
        if (_server.missingStreams.contains(name)) {
            sendStatus(streamId, QStringLiteral("error"), QStringLiteral("NetStream.Play.StreamNotFound"), name);
            return;
        }
        sendUserControl(UserControlEvent::StreamBegin, streamId);
        sendStatus(streamId, status, QStringLiteral("NetStream.Play.Reset"), name);
        sendStatus(streamId, status, QStringLiteral("NetStream.Play.Start"), name);
    } else if (c.name == QLatin1String("pause")) {
        sendStatus(streamId, status,
                   c.args.value(0).toBool() ? QStringLiteral("NetStream.Pause.Notify") : QStringLiteral("NetStream.Unpause.Notify"));
    } else if (c.name == QLatin1String("seek")) {
        sendStatus(streamId, status, QStringLiteral("NetStream.Seek.Notify"));
    }
}

ScriptedServer::ScriptedServer() : _tcp(std::make_unique<QTcpServer>()) {}

ScriptedServer::~ScriptedServer() = default;

void ScriptedServer::useTls(const QSslCertificate& certificate, const QSslKey& key)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(key);
    server->setSslConfiguration(config);
    _tcp = std::move(server);
    _tls = true;
}

quint16 ScriptedServer::listen(quint16 port)
{
    // A TLS connection is handed over once its handshake is done.
    QObject::connect(_tcp.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* s = _tcp->nextPendingConnection())
            _peers.push_back(std::make_unique<ServerPeer>(*this, s));
    });
    return _tcp->listen(QHostAddress::LocalHost, port) ? _tcp->serverPort() : 0;
}

QString ScriptedServer::url(const QString& app) const
{
    return QStringLiteral("%1://127.0.0.1:%2/%3")
        .arg(_tls ? QStringLiteral("rtmps") : QStringLiteral("rtmp"))
        .arg(_tcp->serverPort())
        .arg(app);
}

} // namespace vx::platform::rtmp::test
