// RTMPT: the session's bytes inside HTTP POST requests, for networks that let
// only web traffic through. "open" gets a session id; then one request at a
// time, numbered in order: "send" carries what is waiting to go, "idle" asks
// for what the server has. Each answer begins with the server's polling
// interval; the client polls again at once after data and after that
// interval otherwise. Over HTTPS (rtmpts) the certificate is verified.
#pragma once

#include "platform/rtmp/Transport.h"

#include <QtNetwork/QNetworkAccessManager>

namespace vx::platform::rtmp {

class TunnelTransport : public Transport {
public:
    static constexpr int MS_PER_INTERVAL_STEP = 16; // the largest interval, 0x21, is about half a second
    static constexpr qint64 MAX_ANSWER_BYTES = 16 * 1024 * 1024;

    TunnelTransport(bool secure, QSslConfiguration configuration);
    ~TunnelTransport() override;

    void open(const QString& host, quint16 port) override;
    void write(const QByteArray& bytes) override;
    void close() override;

private:
    void post(const QString& command, const QByteArray& body, std::function<void(const QByteArray&)> done);
    void pump();
    void finish(const QString& reason);

    bool _secure;
    QSslConfiguration _configuration;
    std::unique_ptr<QNetworkAccessManager> _http = std::make_unique<QNetworkAccessManager>();
    QString _base;
    QString _sessionId;
    quint64 _sequence = 0;
    QByteArray _outgoing;
    bool _inFlight = false;
    bool _pollScheduled = false;
    bool _finished = false;
    std::shared_ptr<int> _guard = std::make_shared<int>(0); // cancels scheduled polls when it goes
};

} // namespace vx::platform::rtmp
