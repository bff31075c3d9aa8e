// What carries the session's bytes: a TCP socket, a TLS socket, or (later)
// an HTTP tunnel. Callbacks, not signals: the connection that owns it is the
// only listener.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include <functional>
#include <memory>

namespace vx::platform::rtmp {

class Transport {
public:
    struct Callbacks {
        std::function<void()> connected;
        std::function<void(const QByteArray&)> received;
        std::function<void(const QString& reason)> closed; // once, after an error or the peer's close
    };

    virtual ~Transport();
    virtual void open(const QString& host, quint16 port) = 0;
    virtual void write(const QByteArray& bytes) = 0;
    // Closes without calling back.
    virtual void close() = 0;

    void setCallbacks(Callbacks callbacks) { _cb = std::move(callbacks); }

protected:
    Callbacks _cb;
};

// A TCP socket, or with `secure` a TLS socket whose peer certificate is
// always verified against the configuration's CA certificates.
class SocketTransport : public Transport {
public:
    SocketTransport(bool secure, QSslConfiguration configuration);
    ~SocketTransport() override;

    void open(const QString& host, quint16 port) override;
    void write(const QByteArray& bytes) override;
    void close() override;

private:
    void finish(const QString& reason);

    bool _secure;
    QSslConfiguration _configuration;
    std::unique_ptr<QSslSocket> _socket;
    bool _finished = false;
};

} // namespace vx::platform::rtmp
