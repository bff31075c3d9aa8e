// The outside services the client talks to besides the platform, as a peer on
// loopback: LinkedIn's people and token-invalidation reads, signed with OAuth
// 1.0a in the query. The peer knows the application's and the attendee's
// secrets, recomputes every signature (RFC 5849) and answers 401 to a wrong
// one. It never fetches anything. The sample server answers these paths too;
// tests run one on a port of its own.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>
#include <optional>

class QHttpServer;

namespace vx::sampleserver {

struct LinkedInAccount {
    QString consumerKey;
    QString consumerSecret;
    QString token;
    QString tokenSecret;
};

class OutsideServices {
public:
    static constexpr const char* LINKEDIN_PEOPLE_PATH = "/v1/people/";
    static constexpr const char* LINKEDIN_INVALIDATE_PATH = "/uas/oauth/invalidateToken";

    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/xml";
    };
    // One request as the peer read it; the signature check's outcome, never the secrets.
    struct LoggedRequest {
        QString method;
        QString path; // as sent, percent-encoded
        bool signatureValid = false;
        int status = 0;
    };

    OutsideServices();
    ~OutsideServices();

    void setLinkedInAccount(const LinkedInAccount& account) { _account = account; }
    const LinkedInAccount& linkedInAccount() const { return _account; }
    // The XML of a person's connections and of a profile, by LinkedIn id
    // ("~" for the attendee); an unknown person gets 404.
    void setConnections(const QString& personId, const QByteArray& xml) { _connections.insert(personId, xml); }
    void setProfile(const QString& personId, const QByteArray& xml) { _profiles.insert(personId, xml); }
    // The LinkedIn account and answers of a JSON file: "consumerKey",
    // "consumerSecret", "token", "tokenSecret", "connections" and "profiles"
    // (objects of XML texts by person id). False, with the reason, when it
    // cannot be read.
    bool loadLinkedIn(const QString& file, QString* error = nullptr);

    // Whether the path is one of the peer's.
    static bool handles(const QString& path);
    // The answer to a request of the full address the peer was sent.
    Response answer(const QString& method, const QUrl& url);

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return _port; }
    QString baseUrl() const;

    const QList<LoggedRequest>& requests() const { return _requests; }

private:
    LinkedInAccount _account;
    QHash<QString, QByteArray> _connections;
    QHash<QString, QByteArray> _profiles;
    QList<LoggedRequest> _requests;
    std::unique_ptr<QHttpServer> _http;
    quint16 _port = 0;
};

} // namespace vx::sampleserver
