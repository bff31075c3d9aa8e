// The client end of an RTMP connection, in the shape the media and chat code
// expect: connect with arguments, status events with "code" and "level",
// calls to the server with a responder, and a client object whose methods
// the server calls. Streams (NetStream) ride on it.
#pragma once

#include "platform/amf/Value.h"
#include "platform/rtmp/Command.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtNetwork/QSslConfiguration>

#include <functional>
#include <memory>

namespace vx::platform::rtmp {

class Session;
class Transport;
class NetStream;

// A status event: its information object, with its code and level read out.
struct NetStatusEvent {
    amf::Value info;

    QString code() const;
    QString level() const; // "status" or "error"
    QString description() const;

    static NetStatusEvent make(const QString& level, const QString& code, const QString& description = {});
};

namespace NetStatusCode {
inline constexpr auto ConnectSuccess = "NetConnection.Connect.Success";
inline constexpr auto ConnectFailed = "NetConnection.Connect.Failed";
inline constexpr auto ConnectRejected = "NetConnection.Connect.Rejected";
inline constexpr auto ConnectClosed = "NetConnection.Connect.Closed";
inline constexpr auto CallFailed = "NetConnection.Call.Failed";
inline constexpr auto BufferFull = "NetStream.Buffer.Full";
inline constexpr auto BufferEmpty = "NetStream.Buffer.Empty";
inline constexpr auto BufferFlush = "NetStream.Buffer.Flush";
inline constexpr auto PlayStop = "NetStream.Play.Stop";
inline constexpr auto StreamFailed = "NetStream.Failed";
} // namespace NetStatusCode

// The answer handlers of one call: `result` gets the server's result value,
// `status` the information object of an error answer. A call keeps its
// responder alive until the answer has been handled.
class Responder {
public:
    using Handler = std::function<void(const amf::Value&)>;
    explicit Responder(Handler result, Handler status = {}) : _result(std::move(result)), _status(std::move(status)) {}

    void result(const amf::Value& v) const
    {
        if (_result)
            _result(v);
    }
    void status(const amf::Value& v) const
    {
        if (_status)
            _status(v);
    }

private:
    Handler _result, _status;
};

// The object whose methods the peer calls by name: server calls on a
// connection, data messages (onMetaData, onCuePoint ...) on a stream.
class Client {
public:
    using Method = std::function<amf::Value(const QList<amf::Value>& args)>;

    void setMethod(const QString& name, Method method) { _methods.insert(name, std::move(method)); }
    void removeMethod(const QString& name) { _methods.remove(name); }
    bool hasMethod(const QString& name) const { return _methods.contains(name); }
    // Calls the method; an unknown name throws std::out_of_range.
    amf::Value invoke(const QString& name, const QList<amf::Value>& args) const;

private:
    QHash<QString, Method> _methods;
};

// The client object of a connection or a stream, made and set when it has none,
// so that several listeners can register their methods on it.
template <class Owner> std::shared_ptr<Client> clientOf(Owner& owner)
{
    auto client = owner.client();
    if (!client) {
        client = std::make_shared<Client>();
        owner.setClient(client);
    }
    return client;
}

class NetConnection : public QObject {
    Q_OBJECT

public:
    // Wire defaults of the connect command object.
    static constexpr auto DEFAULT_FLASH_VER = "LNX 11,2,202,0";
    // A server that takes the connection and does not answer connect within
    // this (silent, or sending a message that never ends) fails it as one
    // that cannot be reached: NetConnection.Connect.Failed.
    static constexpr int CONNECT_ANSWER_TIMEOUT_MS = 15'000;

    explicit NetConnection(QObject* parent = nullptr);
    ~NetConnection() override;

    // Connects to "rtmp://host[:port]/app[/instance][?query]" (rtmps:// over
    // TLS, rtmpt:// tunnelled through HTTP, rtmpts:// through HTTPS, TLS
    // certificates verified; rtmpe:// and rtmpte:// with the encrypted
    // handshake, plain and tunnelled), handing the arguments to the server
    // after the command object. The outcome arrives as a status event:
    // NetConnection.Connect.Success, .Failed, .Rejected (then .Closed).
    void connect(const QString& command, const QList<amf::Value>& args = {});
    // Calls a server method. With a responder the answer goes to it; without
    // one the server is told that no answer is wanted.
    void call(const QString& command, std::shared_ptr<Responder> responder, const QList<amf::Value>& args = {});
    // Closes the connection and its streams; reports NetConnection.Connect.Closed when it was open.
    void close();

    bool connected() const { return _connected; }
    QString uri() const { return _uri; }
    QString protocol() const { return _protocol; }

    void setClient(std::shared_ptr<Client> client) { _client = std::move(client); }
    std::shared_ptr<Client> client() const { return _client; }

    // Set before connect: the command object's flashVer, swfUrl and pageUrl.
    QString flashVer = QString::fromLatin1(DEFAULT_FLASH_VER);
    QString swfUrl;
    QString pageUrl;
    // The CA certificates that rtmps:// and rtmpts:// trust (the system's by default).
    void setSslConfiguration(const QSslConfiguration& configuration) { _ssl = configuration; }

signals:
    void netStatus(const vx::platform::rtmp::NetStatusEvent& event);

private:
    friend class NetStream;

    struct Pending {
        std::shared_ptr<Responder> responder;
    };

    void fail(const QString& code, const QString& description);
    void onTransportConnected();
    void onOpened();
    void onMessage(Message&& message);
    void onUserControl(quint16 event, quint32 streamId);
    void onCommand(const Command& command);
    void onServerCall(const Command& command);
    void onLost(const QString& reason);
    void sendCommand(const Command& command, quint32 streamId);
    void emitStatus(const NetStatusEvent& event);
    void teardown();

    // For NetStream.
    void createStream(NetStream* stream);
    void sendOnStream(const Message& message, quint32 chunkStreamId);
    void releaseStream(NetStream* stream, quint32 streamId);

    std::unique_ptr<Transport> _transport;
    std::unique_ptr<Session> _session;
    QSslConfiguration _ssl = QSslConfiguration::defaultConfiguration();
    std::shared_ptr<Client> _client;
    QString _uri, _protocol, _app;
    QList<amf::Value> _connectArgs;
    bool _connected = false;
    bool _connecting = false;
    int _connectAttempt = 0; // which connect the answer deadline belongs to
    double _nextTransaction = 2; // 1 is connect's
    QHash<double, Pending> _pending;
    QHash<quint32, QPointer<NetStream>> _streams;
    QList<QPointer<NetStream>> _creating; // waiting for their stream id
};

} // namespace vx::platform::rtmp
