#include "attendee/networking/model/LinkedInProxy.h"

#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/LinkedInSettings.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/InitInfoProxyI.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInRecords.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInServiceInterface.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vx::attendee::networking {

using infra::InfraModelProxiesNames;


LinkedInProxy::LinkedInProxy(const LinkedInSettings& settings)
    : BaseProxy(InfraModelProxiesNames::LINKED_IN_PROXY), _host(settings.host), _consumerKey(settings.consumerKey),
      _consumerSecret(settings.consumerSecret), _usableHost(settings.isUsableHost()),
      _seconds([] { return QDateTime::currentSecsSinceEpoch(); })
{
}

LinkedInProxy::~LinkedInProxy()
{
    // Answers still out must not reach a proxy that is gone.
    for (auto it = _requests.begin(); it != _requests.end(); ++it) {
        it.key()->disconnect();
        it.key()->abort();
        it.key()->deleteLater();
    }
}

void LinkedInProxy::connect()
{
    const auto initInfo = facade()->retrieveProxyAs<infra::InitInfoProxyI>(InfraModelProxiesNames::INIT_INFO_PROXY);
    const auto info = initInfo ? initInfo->initInfo() : nullptr;
    if (info && info->linkedInToken) {
        auto status = std::make_shared<flashproxy::linkedin::LinkedInConnectionStatusFDTO>();
        status->status = CONNECTED;
        status->accessToken = info->linkedInToken;
        handleLinkedInConnectionStatusChangedMessage(nullptr, status);
        return;
    }
    if (const auto service = facade()->retrieveProxyAs<flashproxy::linkedin::LinkedInServiceInterface>(
            InfraModelProxiesNames::LINKED_IN_SERVICE_PROXY))
        service->getLinkedInAuthorizationUrl(
            infra::handlerOf<flashproxy::linkedin::GetLinkedInAuthorizationUrlHandlerInterface>(this));
    else
        logger().error(QStringLiteral("no LinkedIn service to ask for the sign-in page"));
}

void LinkedInProxy::getLinkedInAuthorizationUrlHandleReturn(const QString& result)
{
    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, result);
}

void LinkedInProxy::getLinkedInAuthorizationUrlHandleLinkedInAccessException(
    const std::shared_ptr<flashproxy::LinkedInAccessException>&)
{
}

void LinkedInProxy::handleLinkedInConnectionStatusChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&,
    const std::shared_ptr<flashproxy::linkedin::LinkedInConnectionStatusFDTO>& data)
{
    if (data && data->status == CONNECTED && data->accessToken) {
        _token = Token{data->accessToken->token, data->accessToken->secret};
        sendNotification(NetworkingNotificationNames::LINKED_IN_PROXY_CONNECTED);
        return;
    }
    clearInitInfoToken();
    _token.reset();
    // Nothing of the account outlives its link: the stored connections go,
    // and reads still out are never answered.
    _connections.reset();
    for (auto it = _requests.begin(); it != _requests.end(); ++it) {
        it.key()->disconnect();
        it.key()->abort();
        it.key()->deleteLater();
    }
    _requests.clear();
    sendNotification(NetworkingNotificationNames::LINKED_IN_LOG_OUT);
}

void LinkedInProxy::clearInitInfoToken()
{
    const auto initInfo = facade()->retrieveProxyAs<infra::InitInfoProxyI>(InfraModelProxiesNames::INIT_INFO_PROXY);
    if (const auto info = initInfo ? initInfo->initInfo() : nullptr)
        info->linkedInToken.reset();
}

bool LinkedInProxy::isFirst(const QString& linkedInId) const
{
    if (!_connections)
        return false;
    for (const auto& person : *_connections)
        if (person && person->id == linkedInId)
            return true;
    return false;
}

QString LinkedInProxy::pathSegment(const QString& personId) const
{
    return platform::oauth::OAuth1Signer::percentEncode(personId);
}

QUrl LinkedInProxy::connectionsUrl(const QString& personId) const
{
    return QUrl(_host + QStringLiteral("/v1/people/") + pathSegment(personId) + QStringLiteral("/connections"),
                QUrl::StrictMode);
}

QUrl LinkedInProxy::profileUrl(const QString& personId) const
{
    return QUrl(_host + QStringLiteral("/v1/people/id=") + pathSegment(personId) + PROFILE_FIELDS, QUrl::StrictMode);
}

QUrl LinkedInProxy::invalidateTokenUrl() const
{
    return QUrl(_host + INVALIDATE_TOKEN_PATH, QUrl::StrictMode);
}

QUrl LinkedInProxy::sign(const QUrl& url) const
{
    const platform::oauth::OAuthCredentials credentials{_consumerKey, _consumerSecret,
                                                        _token ? _token->token : QString(),
                                                        _token ? _token->secret : QString()};
    return platform::oauth::OAuth1Signer::signedQueryUrl(QStringLiteral("GET"), url, credentials,
                                                         platform::oauth::OAuth1Signer::newNonce(), _seconds());
}

void LinkedInProxy::getConnections(const std::weak_ptr<GetLinkedInConnectionsHandlerI>& handler,
                                   const QString& personId)
{
    Request request;
    request.handlerType = CONNECTIONS_HANDLER;
    request.personId = personId;
    request.connections = handler;
    send(connectionsUrl(personId), std::move(request));
}

void LinkedInProxy::getLinkedInProfile(const std::weak_ptr<GetLinkedInProfileHandlerI>& handler,
                                       const QString& personId)
{
    Request request;
    request.handlerType = PROFILE_HANDLER;
    request.profile = handler;
    send(profileUrl(personId), std::move(request));
}

void LinkedInProxy::logout()
{
    if (const auto service = facade()->retrieveProxyAs<flashproxy::linkedin::LinkedInServiceInterface>(
            InfraModelProxiesNames::LINKED_IN_SERVICE_PROXY))
        service->linkedInLogout(infra::handlerOf<flashproxy::linkedin::LinkedInLogoutHandlerInterface>(this));
    if (!_token || !_usableHost)
        return;
    QNetworkReply* reply = http().get(QNetworkRequest(sign(invalidateTokenUrl())));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

QNetworkAccessManager& LinkedInProxy::http()
{
    if (!_http) {
        _http = std::make_unique<QNetworkAccessManager>();
        // A redirect could carry the signed address to another host.
        _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *_http;
}

void LinkedInProxy::send(const QUrl& url, Request request)
{
    if (!_usableHost) {
        logger().error(QStringLiteral("the LinkedIn host setting is neither https nor a loopback address: {0}"), _host);
        return;
    }
    QNetworkReply* reply = http().get(QNetworkRequest(sign(url)));
    _requests.insert(reply, std::move(request));
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { onAnswer(reply); });
}

void LinkedInProxy::onAnswer(QNetworkReply* reply)
{
    reply->deleteLater();
    const Request request = _requests.take(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        // A transport failure is not answered; a refusal (a bad signature, an
        // expired token) is logged without the address, which holds the signature.
        logger().warn(QStringLiteral("LinkedIn read ({0}) failed with status {1}"), request.handlerType, status);
        return;
    }
    const QString body = QString::fromUtf8(reply->readAll());
    if (request.handlerType == CONNECTIONS_HANDLER)
        answerConnections(request, body);
    else
        answerProfile(request, body);
}

void LinkedInProxy::answerConnections(const Request& request, const QString& body)
{
    const auto handler = request.connections.lock();
    if (!handler)
        return;
    try {
        const QList<LinkedInPersonPtr> persons = LinkedInXml::connections(body);
        // The attendee's connections as LinkedIn last gave them: a connection
        // made or dropped since the first read counts.
        if (request.personId == MY_ID)
            _connections = persons;
        handler->getLinkedInConnectionsHandleReturn(persons);
    } catch (const std::exception& error) {
        handler->getLinkedInConnectionsError();
        logger().error(QStringLiteral("Error in retrieving connections, error={0}, worker.data={1}"),
                       QString::fromUtf8(error.what()), body.left(100));
    }
}

void LinkedInProxy::answerProfile(const Request& request, const QString& body)
{
    const auto handler = request.profile.lock();
    if (!handler)
        return;
    try {
        handler->getLinkedInProfileHandleReturn(LinkedInXml::profile(body));
    } catch (const std::exception& error) {
        handler->getLinkedInProfileError();
        logger().error(QStringLiteral("Error in retrieving profile, error={0}, worker.data={1}"),
                       QString::fromUtf8(error.what()), body.left(100));
    }
}

} // namespace vx::attendee::networking
