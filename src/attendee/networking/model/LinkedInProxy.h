#pragma once

#include "attendee/networking/model/interfaces/LinkedInProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "platform/oauth/OAuth1Signer.h"
#include "proxy/flashproxy/features/linkedin/pub/handlers/LinkedInServiceInterfaceHandlers.h"

#include <QHash>
#include <QUrl>
#include <functional>
#include <optional>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
class QNetworkReply;
QT_END_NAMESPACE

namespace vx::attendee::networking {

struct LinkedInSettings;

// The attendee's LinkedIn link. The platform's server runs the OAuth exchange
// and hands over the access token (in the init info or in a pushed status);
// the client signs each read with it (OAuth 1.0a, HMAC-SHA1, parameters in
// the query) and sends it straight to the API host of the settings, over the
// host's scheme. Signed addresses and secrets are never logged.
class LinkedInProxy : public infra::BaseProxy,
                      public LinkedInProxyI,
                      public flashproxy::linkedin::GetLinkedInAuthorizationUrlHandlerInterface,
                      public flashproxy::linkedin::LinkedInLogoutHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.networking.model.LinkedInProxy")
public:
    static inline const QString CONNECTED = QStringLiteral("CONNECTED");
    static inline const QString CONNECTIONS_HANDLER = QStringLiteral("GetLinkedInConnectionsHandlerI");
    static inline const QString PROFILE_HANDLER = QStringLiteral("GetLinkedInProfileHandlerI");
    static inline const QString INVALIDATE_TOKEN_PATH = QStringLiteral("/uas/oauth/invalidateToken");
    // The fields the profile read asks for.
    static inline const QString PROFILE_FIELDS =
        QStringLiteral(":(first-name,last-name,relation-to-viewer,id,site-standard-profile-request)");

    // Takes the settings in force when it is made.
    explicit LinkedInProxy(const LinkedInSettings& settings);
    ~LinkedInProxy() override;

    void connect() override;
    void getConnections(const std::weak_ptr<GetLinkedInConnectionsHandlerI>& handler, const QString& personId) override;
    void getLinkedInProfile(const std::weak_ptr<GetLinkedInProfileHandlerI>& handler, const QString& personId) override;
    std::optional<QList<LinkedInPersonPtr>> lastConnectionsStored() const override { return _connections; }
    bool isFirst(const QString& linkedInId) const override;
    void logout() override;
    bool isConnected() const override { return _token.has_value(); }
    void handleLinkedInConnectionStatusChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::linkedin::LinkedInConnectionStatusFDTO>& data) override;

    void getLinkedInAuthorizationUrlHandleReturn(const QString& result) override;
    void getLinkedInAuthorizationUrlHandleLinkedInAccessException(
        const std::shared_ptr<flashproxy::LinkedInAccessException>& exception) override;
    void linkedInLogoutHandleReturn() override {}

    // The addresses of the reads, before signing: the person's id is one
    // encoded path segment.
    QUrl connectionsUrl(const QString& personId) const;
    QUrl profileUrl(const QString& personId) const;
    QUrl invalidateTokenUrl() const;
    // The address with the signature of the current token in its query.
    QUrl sign(const QUrl& url) const;

    // Tests: the clock of the timestamps (seconds since 1970).
    void setClock(std::function<qint64()> seconds) { _seconds = std::move(seconds); }

private:
    struct Token {
        QString token;
        QString secret;
    };
    struct Request {
        QString handlerType;
        QString personId;
        std::weak_ptr<GetLinkedInConnectionsHandlerI> connections;
        std::weak_ptr<GetLinkedInProfileHandlerI> profile;
    };

    QString pathSegment(const QString& personId) const;
    void send(const QUrl& url, Request request);
    void onAnswer(QNetworkReply* reply);
    void answerConnections(const Request& request, const QString& body);
    void answerProfile(const Request& request, const QString& body);
    void clearInitInfoToken();
    QNetworkAccessManager& http();

    QString _host;
    QString _consumerKey;
    QString _consumerSecret;
    bool _usableHost = false;
    std::optional<Token> _token;
    std::optional<QList<LinkedInPersonPtr>> _connections;
    std::unique_ptr<QNetworkAccessManager> _http;
    QHash<QNetworkReply*, Request> _requests;
    std::function<qint64()> _seconds;
};

} // namespace vx::attendee::networking
