/*
 * Answers on loopback for outside web services: signed LinkedIn people lookups, text translation
 * and avatar uploads. Once listen has set up the HTTP server, its single handler sends a request
 * to upload, uploadedAvatar or answer, in that order. The people answers come from what
 * loadLinkedIn read, and uploaded pictures stay in memory, to be fetched under the address that
 * upload returned. Translation is not reached through that handler: translate and releasedAnswer
 * are called directly and share translationAnswer. People requests, translations and uploads are
 * each logged, refused ones too.
 */
#include "OutsideServices.h"

#include "platform/oauth/OAuth1Signer.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QUrlQuery>
#include <QtGui/QImageReader>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtHttpServer/QHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>

namespace vx::sampleserver {

namespace {

const QString PROFILE_PREFIX = QStringLiteral("id=");

// The person id of a people path: "/v1/people/<id>/connections" or
// "/v1/people/id=<id>:(fields)", decoded; none for any other path.
std::optional<std::pair<bool, QString>> personOf(const QString& encodedPath)
{
    const QString rest = encodedPath.mid(qsizetype(qstrlen(OutsideServices::LINKEDIN_PEOPLE_PATH)));
    // The flag in the result tells the two forms apart: true for connections, false for a profile.
    // answer picks its table by it.
    if (rest.endsWith(QLatin1String("/connections"))) {
        const QString id = rest.chopped(qsizetype(qstrlen("/connections")));
        // The slash test is made on the encoded id, so an id holding %2F passes and is decoded
        // only afterwards.
        if (!id.isEmpty() && !id.contains(u'/'))
            return std::pair{true, QUrl::fromPercentEncoding(id.toLatin1())};
    }
    if (rest.startsWith(PROFILE_PREFIX)) {
        const qsizetype colon = rest.indexOf(u':');
        // For "id=abc:(name)" the colon is at 6 and the prefix is 3 long, so 3 characters are
        // taken: "abc". Without a colon the length is -1, which takes the whole rest.
        const QString id = rest.mid(PROFILE_PREFIX.size(), colon < 0 ? -1 : colon - PROFILE_PREFIX.size());
        if (!id.isEmpty() && !id.contains(u'/'))
            return std::pair{false, QUrl::fromPercentEncoding(id.toLatin1())};
    }
    return std::nullopt;
}

} // namespace

// Constructor and destructor are defined here, where QHttpServer is a complete type, as deleting
// the held server requires.
OutsideServices::OutsideServices() = default;
OutsideServices::~OutsideServices() = default;

// People paths match by prefix, the invalidate path only as a whole. Upload and avatar paths are
// not covered.
bool OutsideServices::handles(const QString& path)
{
    return path.startsWith(QLatin1String(LINKEDIN_PEOPLE_PATH)) || path == QLatin1String(LINKEDIN_INVALIDATE_PATH);
}

// A file that cannot be opened or parsed returns false before the account is touched, so earlier
// credentials stay. The error text is optional and may be null.
bool OutsideServices::loadLinkedIn(const QString& file, QString* error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    QJsonParseError parse;
    const QJsonObject root = QJsonDocument::fromJson(f.readAll(), &parse).object();
    if (parse.error != QJsonParseError::NoError) {
        if (error)
            *error = parse.errorString();
        return false;
    }
    // A key missing from the file reads as an empty string and is not reported.
    _account.consumerKey = root.value(QLatin1String("consumerKey")).toString();
    _account.consumerSecret = root.value(QLatin1String("consumerSecret")).toString();
    _account.token = root.value(QLatin1String("token")).toString();
    _account.tokenSecret = root.value(QLatin1String("tokenSecret")).toString();
    const QJsonObject connections = root.value(QLatin1String("connections")).toObject();
    for (auto it = connections.begin(); it != connections.end(); ++it)
        setConnections(it.key(), it.value().toString().toUtf8());
    const QJsonObject profiles = root.value(QLatin1String("profiles")).toObject();
    for (auto it = profiles.begin(); it != profiles.end(); ++it)
        setProfile(it.key(), it.value().toString().toUtf8());
    return true;
}

// The method is judged before the signature, so a POST gets 405 even when unsigned. The signature
// is still checked for every request, because the log records it.
OutsideServices::Response OutsideServices::answer(const QString& method, const QUrl& url)
{
    // The path stays encoded because personOf must see the separators before ids are decoded.
    LoggedRequest logged{method, url.path(QUrl::FullyEncoded), false, 0};
    const platform::oauth::OAuthCredentials credentials{_account.consumerKey, _account.consumerSecret, _account.token,
                                                        _account.tokenSecret};
    logged.signatureValid = platform::oauth::OAuth1Signer::verifyQuery(method, url, credentials);
    Response response;
    if (method != QLatin1String("GET")) {
        response = Response{405, QByteArrayLiteral("GET only"), "text/plain"};
    } else if (!logged.signatureValid) {
        response = Response{401, QByteArrayLiteral("<error><status>401</status><message>[unauthorized]</message></error>")};
    } else if (logged.path == QLatin1String(LINKEDIN_INVALIDATE_PATH)) {
        response = Response{200, QByteArray(), "text/plain"};
    } else if (const auto person = personOf(logged.path)) {
        const auto& answers = person->first ? _connections : _profiles;
        // Testing with contains keeps a stored but empty body apart from a person with no stored
        // answer, who gets 404.
        if (answers.contains(person->second))
            response.body = answers.value(person->second);
        else
            response = Response{404, QByteArrayLiteral("<error><status>404</status></error>")};
    } else {
        response = Response{404, QByteArrayLiteral("<error><status>404</status></error>")};
    }
    logged.status = response.status;
    _requests.append(logged);
    return response;
}

// No result means that the caller is to leave the request unanswered for now; releasedAnswer can
// build the answer later.
std::optional<OutsideServices::Response> OutsideServices::translate(const QUrl& url)
{
    const QUrlQuery query(url);
    TranslationQuery logged;
    logged.text = query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
    logged.from = query.queryItemValue(QStringLiteral("from"), QUrl::FullyDecoded);
    logged.to = query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded);
    // With no app id set, any id is accepted, or none at all.
    logged.appIdValid = _translatorAppId.isEmpty() ||
                        query.queryItemValue(QStringLiteral("appId"), QUrl::FullyDecoded) == _translatorAppId;
    _translations.append(logged);
    // Silence applies only to requests with a valid app id; others get the refusal at once even in
    // this mode.
    if (_translatorMode == TranslatorMode::Silent && logged.appIdValid)
        return std::nullopt;
    return translationAnswer(logged);
}

// Builds the answer for a request that translate held back, without logging it again. The app id
// counts as valid because translate holds back no others. The mode is read now, so one switched to
// Error in the meantime gives the error text.
OutsideServices::Response OutsideServices::releasedAnswer(const QUrl& url)
{
    const QUrlQuery query(url);
    TranslationQuery q;
    q.text = query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
    q.to = query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded);
    q.appIdValid = true;
    return translationAnswer(q);
}

// Even a refusal has status 200, so a caller must read the text to notice it. "Hello" to "de"
// gives "[de] Hello" inside the string element. Both values go into one arg call, so a "%2" within
// the text is not taken for a placeholder.
OutsideServices::Response OutsideServices::translationAnswer(const TranslationQuery& query) const
{
    QString text;
    if (_translatorMode == TranslatorMode::Error || !query.appIdValid)
        text = QStringLiteral("BING_ERROR: the translation was refused");
    else
        text = QStringLiteral("[%1] %2").arg(query.to, query.text);
    return Response{200,
                    QByteArrayLiteral("<string>") +
                        text.toHtmlEscaped().toUtf8() + QByteArrayLiteral("</string>"),
                    "application/xml"};
}

// Checks the command, then the ticket, then the picture, and stops at the first that fails. The
// log entry holds what was known by then: a wrong command is logged without a ticket.
OutsideServices::Response OutsideServices::upload(const QUrl& url, const QByteArray& body, const QString& baseUrl)
{
    Upload logged{url.query(QUrl::FullyEncoded), {}, {}, 400};
    const auto refuse = [&](const char* why) {
        logged.status = 400;
        _uploads.append(logged);
        return Response{400, QByteArray(why), "text/plain"};
    };
    const QUrlQuery query(url);
    if (query.queryItemValue(QStringLiteral("command")) != QLatin1String("userUploadImage") ||
        !query.hasQueryItem(QStringLiteral("eid")) || !query.hasQueryItem(QStringLiteral("seid")))
        return refuse("unknown command");
    // A form body: the Base64 of the picture and the session's ticket.
    const QUrlQuery form(QString::fromLatin1(QByteArray(body).replace('+', "%20")));
    logged.ticket = form.queryItemValue(QStringLiteral("KestrovaTicket"), QUrl::FullyDecoded);
    if (logged.ticket.isEmpty() || (!_expectedTicket.isEmpty() && logged.ticket != _expectedTicket))
        return refuse("wrong ticket");
    // A plus in the body has been read as a space, as form encoding has it, so a plus of the
    // Base64 must arrive as %2B.
    const QByteArray jpeg = QByteArray::fromBase64(form.queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded).toLatin1());
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (!jpeg.startsWith("\xFF\xD8") || reader.format() != "jpeg")
        return refuse("not a JPEG");
    const QImage picture = reader.read();
    // Noted before the check, so the log also shows the size of a picture that is refused for it.
    logged.size = picture.size();
    // Neither side may exceed AVATAR_SIDE and at least one must equal it. With S for that side, S
    // by S/2 passes, while S/2 by S/2 is refused.
    if (picture.isNull() || picture.width() > AVATAR_SIDE || picture.height() > AVATAR_SIDE ||
        (picture.width() != AVATAR_SIDE && picture.height() != AVATAR_SIDE))
        return refuse("not fitted to the avatar box");
    // Appending comes before the address is built, since the new length is the picture's number:
    // the first one is 1.jpg.
    _avatars.append(jpeg);
    logged.status = 200;
    _uploads.append(logged);
    return Response{200, QStringLiteral("%1%2/%3.jpg").arg(baseUrl, QLatin1String(UPLOADED_AVATARS_PATH)).arg(_avatars.size()).toUtf8(),
                    "text/plain"};
}

std::optional<QByteArray> OutsideServices::uploadedAvatar(const QString& path) const
{
    const QString prefix = QLatin1String(UPLOADED_AVATARS_PATH) + u'/';
    if (!path.startsWith(prefix) || !path.endsWith(QLatin1String(".jpg")))
        return std::nullopt;
    bool ok = false;
    // "3.jpg" loses its four last characters and leaves 3, which is index 2 in the list. Zero, a
    // number past the end or text that is no number finds nothing.
    const int number = path.mid(prefix.size()).chopped(4).toInt(&ok);
    if (!ok || number < 1 || number > _avatars.size())
        return std::nullopt;
    return _avatars.at(number - 1);
}

// Port 0 lets the system choose; the port really bound is kept for baseUrl and the signature
// check. It returns false when listening fails.
bool OutsideServices::listen(quint16 port)
{
    _http = std::make_unique<QHttpServer>();
    // No routes are registered, so every request ends up in this handler.
    _http->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        QUrl url = request.url();
        if (url.path() == QLatin1String(USER_FILES_PATH) && request.method() == QHttpServerRequest::Method::Post) {
            const Response response = upload(url, request.body(), baseUrl());
            responder.write(response.body, response.contentType, QHttpServerResponder::StatusCode(response.status));
            return;
        }
        if (const auto avatar = uploadedAvatar(url.path())) {
            responder.write(*avatar, QByteArrayLiteral("image/jpeg"));
            return;
        }
        // answer only tells GET from the rest, so one word stands for all other methods.
        const QString method = QString::fromLatin1(
            request.method() == QHttpServerRequest::Method::Get ? QByteArrayLiteral("GET") : QByteArrayLiteral("OTHER"));
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(_port);
        const Response response = answer(method, url);
        responder.write(response.body, response.contentType, QHttpServerResponder::StatusCode(response.status));
    });
    _port = _http->listen(QHostAddress::LocalHost, port);
    return _port != 0;
}

// Meaningful only after listen has succeeded, as it uses the bound port.
QString OutsideServices::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(_port);
}

} // namespace vx::sampleserver
