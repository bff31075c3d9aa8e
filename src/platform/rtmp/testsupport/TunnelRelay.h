// An RTMPT server for tests: HTTP on loopback in front of an RTMP server,
// relaying each tunnel session's bytes to a TCP connection of its own and
// answering every request with what that connection has sent back so far.
// It records the requests it gets, so tests can check their order.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtHttpServer/QHttpServer>
#include <QtNetwork/QTcpSocket>

#include <memory>

namespace vx::platform::rtmp::test {

class TunnelRelay {
public:
    explicit TunnelRelay(quint16 rtmpPort);
    ~TunnelRelay();

    quint16 listen(); // a free loopback port, 0 when that failed
    QString url(const QString& app = QStringLiteral("app")) const;

    struct Request {
        QString path;
        QByteArray contentType;
    };
    QList<Request> requests;
    // The polling interval in every answer.
    quint8 interval = 1;

private:
    struct Tunnel {
        std::unique_ptr<QTcpSocket> socket;
        QByteArray back; // from the RTMP server, not yet answered
    };

    quint16 _rtmpPort;
    quint16 _port = 0;
    QHttpServer _http;
    QHash<QString, std::shared_ptr<Tunnel>> _tunnels;
    int _nextId = 1;
};

} // namespace vx::platform::rtmp::test
