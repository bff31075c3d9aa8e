#include "platform/rtmp/Transport.h"

namespace vx::platform::rtmp {

Transport::~Transport() = default;

SocketTransport::SocketTransport(bool secure, QSslConfiguration configuration)
    : _secure(secure), _configuration(std::move(configuration))
{
}

SocketTransport::~SocketTransport() { close(); }

void SocketTransport::open(const QString& host, quint16 port)
{
    _socket = std::make_unique<QSslSocket>();
    QSslSocket* s = _socket.get();
    _configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    s->setSslConfiguration(_configuration);
    QObject::connect(s, _secure ? &QSslSocket::encrypted : &QSslSocket::connected, s, [this] {
        if (_cb.connected)
            _cb.connected();
    });
    QObject::connect(s, &QSslSocket::readyRead, s, [this] {
        const QByteArray bytes = _socket->readAll();
        if (_cb.received)
            _cb.received(bytes);
    });
    QObject::connect(s, &QSslSocket::errorOccurred, s, [this](QAbstractSocket::SocketError) {
        finish(_socket->errorString());
    });
    QObject::connect(s, &QSslSocket::sslErrors, s, [this](const QList<QSslError>& errors) {
        finish(errors.isEmpty() ? QStringLiteral("TLS error") : errors.first().errorString());
    });
    QObject::connect(s, &QSslSocket::disconnected, s, [this] { finish(QStringLiteral("closed by the peer")); });
    if (_secure)
        s->connectToHostEncrypted(host, port);
    else
        s->connectToHost(host, port);
}

void SocketTransport::write(const QByteArray& bytes)
{
    if (_socket && !_finished)
        _socket->write(bytes);
}

void SocketTransport::finish(const QString& reason)
{
    if (_finished)
        return;
    _finished = true;
    // The callback may destroy this transport: hand the socket to Qt's deferred deletion first.
    QSslSocket* s = _socket.release();
    s->disconnect();
    s->abort();
    s->deleteLater();
    if (_cb.closed)
        _cb.closed(reason);
}

void SocketTransport::close()
{
    _finished = true;
    if (!_socket)
        return;
    QSslSocket* s = _socket.release();
    s->disconnect();
    s->abort();
    s->deleteLater();
}

} // namespace vx::platform::rtmp
