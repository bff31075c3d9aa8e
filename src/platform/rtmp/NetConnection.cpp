#include "platform/rtmp/NetConnection.h"

#include "platform/rtmp/NetStream.h"
#include "platform/rtmp/Session.h"
#include "platform/rtmp/Transport.h"
#include "platform/rtmp/TunnelTransport.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

#include <cmath>
#include <stdexcept>

namespace vx::platform::rtmp {

namespace {

const QString kLevel = QStringLiteral("level");
const QString kCode = QStringLiteral("code");
const QString kDescription = QStringLiteral("description");

QString member(const amf::Value& info, const QString& name)
{
    if (auto o = info.object())
        return o->member(name).toString();
    return {};
}

// Objects that a callback may still be running in are released on the next turn of the event loop.
template <class T> void releaseLater(std::unique_ptr<T> p)
{
    if (!p)
        return;
    std::shared_ptr<T> held(std::move(p));
    QMetaObject::invokeMethod(QCoreApplication::instance(), [held] {}, Qt::QueuedConnection);
}

struct Endpoint {
    QString protocol, host, app;
    quint16 port = 0;
};

// Checks an address from outside: a known protocol, a host, a port in range.
std::optional<Endpoint> parse(const QString& uri, QString& why)
{
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        why = QStringLiteral("not an RTMP address: ") + uri;
        return std::nullopt;
    }
    Endpoint e;
    e.protocol = url.scheme().toLower();
    int defaultPort = 0;
    if (e.protocol == QLatin1String("rtmp") || e.protocol == QLatin1String("rtmpe"))
        defaultPort = 1935;
    else if (e.protocol == QLatin1String("rtmps") || e.protocol == QLatin1String("rtmpts"))
        defaultPort = 443;
    else if (e.protocol == QLatin1String("rtmpt") || e.protocol == QLatin1String("rtmpte"))
        defaultPort = 80;
    else {
        why = QStringLiteral("unsupported protocol: ") + e.protocol;
        return std::nullopt;
    }
    const int port = url.port(defaultPort);
    if (port <= 0 || port > 65535) {
        why = QStringLiteral("port out of range");
        return std::nullopt;
    }
    e.port = quint16(port);
    e.host = url.host();
    e.app = url.path(QUrl::FullyEncoded).mid(1);
    if (url.hasQuery())
        e.app += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return e;
}

} // namespace

QString NetStatusEvent::code() const { return member(info, kCode); }
QString NetStatusEvent::level() const { return member(info, kLevel); }
QString NetStatusEvent::description() const { return member(info, kDescription); }

NetStatusEvent NetStatusEvent::make(const QString& level, const QString& code, const QString& description)
{
    return NetStatusEvent{statusInfo(level, code, description)};
}

amf::Value Client::invoke(const QString& name, const QList<amf::Value>& args) const
{
    auto it = _methods.find(name);
    if (it == _methods.end())
        throw std::out_of_range("no method " + name.toStdString());
    return it.value()(args);
}

NetConnection::NetConnection(QObject* parent) : QObject(parent) {}

NetConnection::~NetConnection()
{
    teardown();
}

void NetConnection::connect(const QString& command, const QList<amf::Value>& args)
{
    if (_connected || _connecting)
        teardown();
    _uri = command;
    QString why;
    const auto endpoint = parse(command, why);
    if (!endpoint) {
        fail(QString::fromLatin1(NetStatusCode::ConnectFailed), why);
        return;
    }
    _protocol = endpoint->protocol;
    _app = endpoint->app;
    _connectArgs = args;
    _connecting = true;
    const int attempt = ++_connectAttempt;
    runtime::scheduler().singleShot(CONNECT_ANSWER_TIMEOUT_MS, [self = QPointer<NetConnection>(this), attempt] {
        if (self && self->_connecting && self->_connectAttempt == attempt)
            self->onLost(QStringLiteral("no answer to connect within %1 ms").arg(CONNECT_ANSWER_TIMEOUT_MS));
    });

    const bool secure = _protocol == QLatin1String("rtmps") || _protocol == QLatin1String("rtmpts");
    if (_protocol.startsWith(QLatin1String("rtmpt")))
        _transport = std::make_unique<TunnelTransport>(secure, _ssl);
    else
        _transport = std::make_unique<SocketTransport>(secure, _ssl);
    _transport->setCallbacks(Transport::Callbacks{
        [this] { onTransportConnected(); },
        [this](const QByteArray& bytes) {
            if (!_session)
                return;
            // A broken peer, or an answer too big to send, ends the connection; nothing crosses the event loop.
            try {
                _session->receive(bytes);
            } catch (const std::exception& e) {
                onLost(QString::fromStdString(e.what()));
            }
        },
        [this](const QString& reason) { onLost(reason); }});
    _transport->open(endpoint->host, endpoint->port);
}

void NetConnection::onTransportConnected()
{
    const bool encrypted = _protocol == QLatin1String("rtmpe") || _protocol == QLatin1String("rtmpte");
    _session = std::make_unique<Session>(Session::Role::Client,
        Session::Callbacks{[this](const QByteArray& bytes) {
                               if (_transport)
                                   _transport->write(bytes);
                           },
                           [this] { onOpened(); }, [this](Message&& m) { onMessage(std::move(m)); },
                           [this](const UserControl& u) { onUserControl(u.event, u.value); }},
        encrypted);
    _session->start();
}

void NetConnection::onOpened()
{
    _session->setWindowAckSize(DEFAULT_WINDOW_ACK_SIZE);
    Command c;
    c.name = QStringLiteral("connect");
    c.transactionId = 1;
    c.commandObject = object({
        {QStringLiteral("app"), _app},
        {QStringLiteral("flashVer"), flashVer},
        {QStringLiteral("swfUrl"), swfUrl},
        {QStringLiteral("tcUrl"), _uri},
        {QStringLiteral("fpad"), false},
        {QStringLiteral("capabilities"), 239.0},
        {QStringLiteral("audioCodecs"), 3575.0},
        {QStringLiteral("videoCodecs"), 252.0},
        {QStringLiteral("videoFunction"), 1.0},
        {QStringLiteral("pageUrl"), pageUrl},
        {QStringLiteral("objectEncoding"), 0.0},
    });
    c.args = _connectArgs;
    sendCommand(c, 0);
}

void NetConnection::sendCommand(const Command& command, quint32 streamId)
{
    if (_session && _session->isOpen())
        _session->send(commandMessage(command, streamId), ChunkStreamId::Command);
}

void NetConnection::call(const QString& command, std::shared_ptr<Responder> responder, const QList<amf::Value>& args)
{
    if (!_connected) {
        const amf::Value info = statusInfo(QStringLiteral("error"), QString::fromLatin1(NetStatusCode::CallFailed),
                                           QStringLiteral("not connected"));
        if (responder)
            responder->status(info);
        return;
    }
    Command c;
    c.name = command;
    if (responder) {
        c.transactionId = _nextTransaction++;
        _pending.insert(c.transactionId, Pending{std::move(responder)});
    }
    c.args = args;
    sendCommand(c, 0);
}

void NetConnection::onMessage(Message&& m)
{
    if (m.streamId != 0) {
        // Only streams that this connection created are heard.
        auto it = _streams.find(m.streamId);
        if (it != _streams.end() && it.value())
            it.value()->onMessage(std::move(m));
        return;
    }
    if (m.type == MessageType::CommandAmf0 || m.type == MessageType::CommandAmf3)
        onCommand(readCommand(m));
}

void NetConnection::onUserControl(quint16 event, quint32 streamId)
{
    auto it = _streams.find(streamId);
    if (it != _streams.end() && it.value())
        it.value()->onUserControl(event);
}

void NetConnection::onCommand(const Command& c)
{
    const bool result = c.name == QLatin1String("_result");
    const bool error = c.name == QLatin1String("_error");
    if (result || error) {
        const amf::Value value = c.args.value(0);
        if (c.transactionId == 1 && _connecting) {
            if (result) {
                _connecting = false;
                _connected = true;
                NetStatusEvent e{value};
                if (e.code().isEmpty())
                    e = NetStatusEvent::make(QStringLiteral("status"), QString::fromLatin1(NetStatusCode::ConnectSuccess));
                emitStatus(e);
                return;
            }
            NetStatusEvent e{value};
            if (e.code().isEmpty())
                e = NetStatusEvent::make(QStringLiteral("error"), QString::fromLatin1(NetStatusCode::ConnectRejected));
            QPointer<NetConnection> self(this);
            teardown();
            emitStatus(e);
            if (self)
                emitStatus(NetStatusEvent::make(QStringLiteral("status"), QString::fromLatin1(NetStatusCode::ConnectClosed)));
            return;
        }
        auto it = _pending.find(c.transactionId);
        if (it == _pending.end())
            return;
        const std::shared_ptr<Responder> responder = it->responder;
        _pending.erase(it);
        if (result)
            responder->result(value);
        else
            responder->status(value);
        return;
    }
    if (c.name == QLatin1String("onStatus")) {
        emitStatus(NetStatusEvent{c.args.value(0)});
        return;
    }
    if (c.name == QLatin1String("close")) {
        onLost(QStringLiteral("closed by the server"));
        return;
    }
    onServerCall(c);
}

void NetConnection::onServerCall(const Command& c)
{
    Command answer;
    answer.transactionId = c.transactionId;
    if (_client && _client->hasMethod(c.name)) {
        try {
            answer.args = {_client->invoke(c.name, c.args)};
            answer.name = QStringLiteral("_result");
        } catch (const std::exception& e) {
            answer.name = QStringLiteral("_error");
            answer.args = {statusInfo(QStringLiteral("error"), QString::fromLatin1(NetStatusCode::CallFailed),
                                      QString::fromUtf8(e.what()))};
        }
    } else {
        answer.name = QStringLiteral("_error");
        answer.args = {statusInfo(QStringLiteral("error"), QString::fromLatin1(NetStatusCode::CallFailed),
                                  QStringLiteral("Method not found (%1)").arg(c.name))};
    }
    // A transaction id of 0 asks for no answer.
    if (c.transactionId != 0)
        sendCommand(answer, 0);
}

void NetConnection::onLost(const QString& reason)
{
    const bool wasConnected = _connected;
    const bool wasConnecting = _connecting;
    teardown();
    if (wasConnected)
        emitStatus(NetStatusEvent::make(QStringLiteral("status"), QString::fromLatin1(NetStatusCode::ConnectClosed), reason));
    else if (wasConnecting)
        emitStatus(NetStatusEvent::make(QStringLiteral("error"), QString::fromLatin1(NetStatusCode::ConnectFailed), reason));
}

void NetConnection::fail(const QString& code, const QString& description)
{
    emitStatus(NetStatusEvent::make(QStringLiteral("error"), code, description));
}

void NetConnection::close()
{
    const bool wasOpen = _connected;
    teardown();
    if (wasOpen)
        emitStatus(NetStatusEvent::make(QStringLiteral("status"), QString::fromLatin1(NetStatusCode::ConnectClosed)));
}

void NetConnection::teardown()
{
    _connected = false;
    _connecting = false;
    if (_session)
        _session->close();
    if (_transport)
        _transport->close();
    releaseLater(std::move(_session));
    releaseLater(std::move(_transport));
    // Calls in flight are not answered; their responders go.
    _pending.clear();
    const auto streams = std::exchange(_streams, {});
    for (const auto& s : streams)
        if (s)
            s->detach();
    const auto creating = std::exchange(_creating, {});
    for (const auto& s : creating)
        if (s)
            s->detach();
}

void NetConnection::emitStatus(const NetStatusEvent& event)
{
    emit netStatus(event);
}

void NetConnection::createStream(NetStream* stream)
{
    QPointer<NetStream> target(stream);
    QPointer<NetConnection> self(this);
    _creating.append(target);
    call(QStringLiteral("createStream"),
         std::make_shared<Responder>(
             [self, target](const amf::Value& v) {
                 const double id = v.toDouble();
                 if (!self || !target)
                     return;
                 self->_creating.removeAll(target);
                 // Stream ids come from the server: whole, positive and within the header's range.
                 if (!std::isfinite(id) || id < 1 || id > 0xFFFFFF || id != std::floor(id)) {
                     target->failed(QStringLiteral("invalid stream id"));
                     return;
                 }
                 self->_streams.insert(quint32(id), target);
                 target->attach(quint32(id));
             },
             [self, target](const amf::Value& info) {
                 if (self)
                     self->_creating.removeAll(target);
                 if (target)
                     target->failed(member(info, kDescription));
             }));
}

void NetConnection::sendOnStream(const Message& message, quint32 chunkStreamId)
{
    if (_session && _session->isOpen())
        _session->send(message, chunkStreamId);
}

void NetConnection::releaseStream(NetStream* stream, quint32 streamId)
{
    auto it = _streams.find(streamId);
    if (it == _streams.end() || it.value() != stream)
        return;
    _streams.erase(it);
    if (!_connected)
        return;
    Command c;
    c.name = QStringLiteral("deleteStream");
    c.args = {double(streamId)};
    sendCommand(c, 0);
}

} // namespace vx::platform::rtmp
