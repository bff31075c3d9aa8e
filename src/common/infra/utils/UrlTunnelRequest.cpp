#include "common/infra/utils/UrlTunnelRequest.h"

#include "common/infra/model/proxies/BaseProxy.h"
#include "platform/net/AnswerReader.h"
#include "platform/remoting/FlexClient.h"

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
    QNetworkRequest http(request.url());
    // The tunnel's answer is the outside body; a redirect is not followed.
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    http.setTransferTimeout(TIMEOUT_MS);
    _done = std::move(done);
    QNetworkReply* reply =
        platform::remoting::FlexClient::networkAccess().sendCustomRequest(http, request.method().toLatin1());
    _reply = reply;
    const platform::net::AnswerReader answer(reply, reply, MAX_ANSWER_BYTES, [this, reply] {
        if (reply == _reply)
            fail(QStringLiteral("answer longer than %1 bytes").arg(MAX_ANSWER_BYTES));
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, answer] { finished(reply, answer); });
}

void UrlTunnelRequester::cancel()
{
    if (!_reply)
        return;
    QNetworkReply* reply = _reply;
    _reply = nullptr;
    _done = nullptr;
    // Only what listens here: the reply's own ties to the network thread
    // carry the abort there.
    QObject::disconnect(reply, nullptr, reply, nullptr);
    reply->abort();
    reply->deleteLater();
}

void UrlTunnelRequester::fail(const QString& error)
{
    Done done = std::move(_done);
    cancel();
    Answer answer;
    answer.error = error;
    if (done)
        done(answer);
}

void UrlTunnelRequester::finished(QNetworkReply* reply, const platform::net::AnswerReader& taken)
{
    if (reply != _reply)
        return;
    const std::optional<QByteArray> whole = taken.whole();
    if (!whole)
        return; // failed as too long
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
        answer.body = QString::fromUtf8(*whole);
    }
    if (done)
        done(answer);
}

} // namespace vx::infra
