#include "common/infra/utils/UrlTunnelRequest.h"

#include "common/infra/model/proxies/BaseProxy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vx::infra {

QString UrlTunnelRequest::encode(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

QString UrlTunnelRequest::attachTunnel(const QString& dynamicBase, const QString& address, const QString& header)
{
    QString path = PATH + encode(address);
    if (!header.isEmpty())
        path += HEADER_PARAMETER + encode(header);
    return completeContentAddress(dynamicBase, path);
}

UrlTunnelRequest::UrlTunnelRequest(QString method, const QString& dynamicBase, const QString& address,
                                   const QString& header, std::optional<qint64> timeMs)
    : _method(std::move(method)), _address(attachTunnel(dynamicBase, address, header))
{
    if (timeMs)
        _address += TIME_PARAMETER + QString::number(*timeMs);
}

UrlTunnelRequester::UrlTunnelRequester() = default;

UrlTunnelRequester::~UrlTunnelRequester() { cancel(); }

void UrlTunnelRequester::send(const UrlTunnelRequest& request, Done done)
{
    cancel();
    if (!_http) {
        _http = std::make_unique<QNetworkAccessManager>();
        // The tunnel's answer is the outside body; a redirect is not followed.
        _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    QNetworkRequest http(request.url());
    _done = std::move(done);
    _reply = _http->sendCustomRequest(http, request.method().toLatin1());
    QNetworkReply* reply = _reply;
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { finished(reply); });
}

void UrlTunnelRequester::cancel()
{
    if (!_reply)
        return;
    QNetworkReply* reply = _reply;
    _reply = nullptr;
    _done = nullptr;
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

void UrlTunnelRequester::finished(QNetworkReply* reply)
{
    if (reply != _reply)
        return;
    _reply = nullptr;
    Done done = std::move(_done);
    _done = nullptr;
    reply->deleteLater();
    Answer answer;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400 || status == 0) {
        // The network layer's own error text names the address, which holds
        // the token: only the kind of failure is kept.
        answer.error = status ? QStringLiteral("status %1").arg(status)
                              : QStringLiteral("network error %1").arg(int(reply->error()));
    } else {
        answer.ok = true;
        answer.body = QString::fromUtf8(reply->readAll());
    }
    if (done)
        done(answer);
}

} // namespace vx::infra
