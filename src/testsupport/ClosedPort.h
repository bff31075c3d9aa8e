// A loopback port that refuses connections for as long as the object lives.
#pragma once

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>

namespace vx::test {

// Bound but not listening, so connecting is refused. A port of a server
// that was closed instead could be taken meanwhile by another process's
// server, which would then get this test's requests.
class ClosedPort {
public:
    ClosedPort() { _socket.bind(QHostAddress::LocalHost, 0); }
    bool isValid() const { return _socket.localPort() != 0; }
    quint16 port() const { return _socket.localPort(); }

private:
    QTcpSocket _socket;
};

} // namespace vx::test
