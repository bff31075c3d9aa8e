#include "platform/rtmp/TunnelTransport.h"

#include "platform/runtime/Scheduler.h"

#include <QtCore/QRegularExpression>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace vx::platform::rtmp {

TunnelTransport::TunnelTransport(bool secure, QSslConfiguration configuration)
    : _secure(secure), _configuration(std::move(configuration))
{
    // A tunnel never moves: a redirect would take the connection's bytes
    // (its connect, with the ticket) to another address.
    _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

TunnelTransport::~TunnelTransport() { close(); }

void TunnelTransport::open(const QString& host, quint16 port)
{
    const QString h = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    _base = QStringLiteral("%1://%2:%3/").arg(_secure ? QStringLiteral("https") : QStringLiteral("http"), h).arg(port);
    post(QStringLiteral("open/1"), QByteArray(1, '\0'), [this](const QByteArray& body) {
        // The session id is the whole answer; it goes into our request paths, so only plain characters pass.
        const QString id = QString::fromLatin1(body).trimmed();
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
        if (!plain.match(id).hasMatch()) {
            finish(QStringLiteral("tunnel: unusable session id"));
            return;
        }
        _sessionId = id;
        if (_cb.connected)
            _cb.connected();
        pump();
    });
}

void TunnelTransport::post(const QString& command, const QByteArray& body, std::function<void(const QByteArray&)> done)
{
    QNetworkRequest request(QUrl(_base + command));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-fcs"));
    if (_secure) {
        QSslConfiguration config = _configuration;
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(config);
    }
    _inFlight = true;
    QNetworkReply* reply = _http->post(request, body);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > MAX_ANSWER_BYTES)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MAX_ANSWER_BYTES)
            reply->abort();
    });
    const std::weak_ptr<int> alive = _guard;
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, alive, done = std::move(done)] {
        reply->deleteLater();
        if (alive.expired() || _finished)
            return;
        _inFlight = false;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            finish(QStringLiteral("tunnel: ") + reply->errorString());
            return;
        }
        done(reply->readAll());
    });
}

void TunnelTransport::write(const QByteArray& bytes)
{
    if (_finished)
        return;
    _outgoing += bytes;
    pump();
}

void TunnelTransport::pump()
{
    if (_finished || _inFlight || _sessionId.isEmpty())
        return;
    const bool sending = !_outgoing.isEmpty();
    const QString command = QStringLiteral("%1/%2/%3").arg(sending ? QStringLiteral("send") : QStringLiteral("idle"), _sessionId).arg(_sequence++);
    const QByteArray body = sending ? std::exchange(_outgoing, {}) : QByteArray(1, '\0');
    post(command, body, [this](const QByteArray& answer) {
        if (answer.isEmpty()) {
            finish(QStringLiteral("tunnel: answer without a polling interval"));
            return;
        }
        const int interval = quint8(answer.at(0));
        const QByteArray data = answer.mid(1);
        const std::weak_ptr<int> alive = _guard;
        if (!data.isEmpty() && _cb.received)
            _cb.received(data);
        if (alive.expired() || _finished)
            return;
        if (!data.isEmpty() || !_outgoing.isEmpty()) {
            pump();
            return;
        }
        if (_pollScheduled)
            return;
        _pollScheduled = true;
        runtime::scheduler().singleShot(
            std::min(interval, 0x21) * MS_PER_INTERVAL_STEP,
            [this] {
                _pollScheduled = false;
                pump();
            },
            _guard);
    });
}

void TunnelTransport::finish(const QString& reason)
{
    if (_finished)
        return;
    _finished = true;
    _guard.reset();
    if (_cb.closed)
        _cb.closed(reason);
}

void TunnelTransport::close()
{
    if (!_finished && !_sessionId.isEmpty() && _http) {
        // Tell the server. Nobody waits for the answer: the manager goes by
        // itself once it has come (or failed), and takes the other requests with it.
        QNetworkRequest request(QUrl(_base + QStringLiteral("close/%1/%2").arg(_sessionId).arg(_sequence++)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-fcs"));
        QNetworkAccessManager* manager = _http.release();
        QNetworkReply* reply = manager->post(request, QByteArray(1, '\0'));
        QObject::connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater);
    }
    _finished = true;
    _guard.reset();
}

} // namespace vx::platform::rtmp
