#include "platform/rtmp/testsupport/TunnelRelay.h"

#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>

namespace vx::platform::rtmp::test {

TunnelRelay::TunnelRelay(quint16 rtmpPort) : _rtmpPort(rtmpPort)
{
    _http.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        const QString path = request.url().path();
        requests.append({path, request.value(QByteArrayLiteral("Content-Type"))});
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QByteArray type = QByteArrayLiteral("application/x-fcs");
        if (request.method() != QHttpServerRequest::Method::Post || parts.isEmpty()) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        if (parts[0] == QLatin1String("open")) {
            auto t = std::make_shared<Tunnel>();
            t->socket = std::make_unique<QTcpSocket>();
            QTcpSocket* s = t->socket.get();
            QObject::connect(s, &QTcpSocket::readyRead, s, [t] { t->back += t->socket->readAll(); });
            s->connectToHost(QHostAddress::LocalHost, _rtmpPort);
            const QString id = QStringLiteral("tunnel%1").arg(_nextId++);
            _tunnels.insert(id, t);
            responder.write(id.toLatin1() + '\n', type);
            return;
        }
        auto t = parts.size() == 3 ? _tunnels.value(parts[1]) : nullptr;
        if (!t) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        if (parts[0] == QLatin1String("send"))
            t->socket->write(request.body());
        if (parts[0] == QLatin1String("close")) {
            t->socket->disconnectFromHost();
            _tunnels.remove(parts[1]);
            responder.write(QByteArray(1, '\0'), type);
            return;
        }
        if (parts[0] != QLatin1String("send") && parts[0] != QLatin1String("idle")) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        responder.write(char(interval) + std::exchange(t->back, {}), type);
    });
}

TunnelRelay::~TunnelRelay() = default;

quint16 TunnelRelay::listen()
{
    _port = _http.listen(QHostAddress::LocalHost, 0);
    return _port;
}

QString TunnelRelay::url(const QString& app) const
{
    return QStringLiteral("rtmpt://127.0.0.1:%1/%2").arg(_port).arg(app);
}

} // namespace vx::platform::rtmp::test
