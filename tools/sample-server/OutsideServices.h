// The outside services the client talks to besides the platform, as a peer on
// loopback: LinkedIn's people and token-invalidation reads, signed with OAuth
// 1.0a in the query. The peer knows the application's and the attendee's
// secrets, recomputes every signature (RFC 5849) and answers 401 to a wrong
// one. It also takes the user-files servlet's avatar uploads: a JPEG that
// fits the avatar box, which it keeps and serves back. It never fetches
// anything. The sample server answers these paths too;
// tests run one on a port of its own.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSize>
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
    static constexpr const char* USER_FILES_PATH = "/UserFilesServlet";
    // Where the uploaded avatars are served: this path, "/", their number and ".jpg".
    static constexpr const char* UPLOADED_AVATARS_PATH = "/useravatars";
    // The side of the box an uploaded avatar must fit: one side this long, neither longer.
    static constexpr int AVATAR_SIDE = 100;
    // The translator's "Translate" operation: GET with appId, text, from and to.
    static constexpr const char* TRANSLATOR_PATH = "/V2/Http.svc/Translate";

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

    // One avatar upload as the peer read it.
    struct Upload {
        QString query;    // the address's query as sent
        QString ticket;   // the form's KestrovaTicket
        QSize size;       // the decoded picture's; empty when it was no JPEG
        int status = 0;
    };
    // A POST of the servlet's address (full, with its query) and the form
    // body: 200 with the stored picture's address (on baseUrl) for a JPEG of
    // the right size, 400 for anything else. A ticket, when set, must match.
    Response upload(const QUrl& url, const QByteArray& body, const QString& baseUrl);
    void setExpectedTicket(const QString& ticket) { _expectedTicket = ticket; }
    const QList<Upload>& uploads() const { return _uploads; }
    // The stored picture of an uploaded avatar's path; none for another path.
    std::optional<QByteArray> uploadedAvatar(const QString& path) const;

    // The translator stand-in. It answers "[<to>] <text>" in the service's
    // XML form, or its error text, or stays silent (the request waits for
    // releaseTranslations()). A request with another application id than the
    // expected one (when set) gets the error text.
    enum class TranslatorMode { Answer, Error, Silent };
    void setTranslatorMode(TranslatorMode mode) { _translatorMode = mode; }
    void setTranslatorAppId(const QString& appId) { _translatorAppId = appId; }
    // One request as the stand-in read it; the application id is not kept.
    struct TranslationQuery {
        QString text;
        QString from;
        QString to;
        bool appIdValid = false;
    };
    const QList<TranslationQuery>& translations() const { return _translations; }
    // The answer of a translation request; none while silent (the caller
    // holds the request and answers it with releasedAnswer()).
    std::optional<Response> translate(const QUrl& url);
    // The answer a held request gets when it is released.
    Response releasedAnswer(const QUrl& url);

private:
    Response translationAnswer(const TranslationQuery& query) const;

    LinkedInAccount _account;
    TranslatorMode _translatorMode = TranslatorMode::Answer;
    QString _translatorAppId;
    QList<TranslationQuery> _translations;
    QHash<QString, QByteArray> _connections;
    QHash<QString, QByteArray> _profiles;
    QList<LoggedRequest> _requests;
    QList<Upload> _uploads;
    QList<QByteArray> _avatars;
    QString _expectedTicket;
    std::unique_ptr<QHttpServer> _http;
    quint16 _port = 0;
};

} // namespace vx::sampleserver
