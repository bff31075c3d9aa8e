/*
 * Answers Twitter search calls from scripted JSON pages. installTwitter puts the server's own
 * address into the event's text, has load read host, secrets and pages from it, and then registers
 * answer as the host's callback on the tunnelling page. From there each call runs through answer,
 * which checks the signature, picks a refusal, the override or the next page, and records the
 * search. load comes before install, because the host name is read at installation. The callback
 * keeps a bare pointer to the TwitterPages object, which must outlive its use by the page.
 */
#include "TwitterPages.h"

#include "SampleServer.h"

#include "platform/amf/Value.h"
#include "platform/oauth/OAuth1Signer.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTimeZone>

namespace vx::sampleserver {

using platform::oauth::OAuth1Signer;

namespace {

UrlTunnelPage::Response json(int status, const QJsonObject& body)
{
    return {status, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json"};
}

// Gives the error shape {"errors":[{"message":"..."}]}, with the HTTP status carried outside the
// body.
UrlTunnelPage::Response refusal(int status, const QString& message)
{
    return json(status, QJsonObject{{QStringLiteral("errors"),
                                     QJsonArray{QJsonObject{{QStringLiteral("message"), message}}}}});
}

// Twitter's "created_at": "Wed Aug 27 13:08:45 +0000 2008".
QString twitterTime(qint64 ms)
{
    // The C locale keeps day and month names English on any machine, and the UTC zone makes the
    // literal "+0000" true.
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()),
                                 QStringLiteral("ddd MMM dd HH:mm:ss +0000 yyyy"));
}

// Works on a copy, so the scripted page keeps its "ageSeconds" and a page served again gets fresh
// times.
QJsonObject stamped(const QJsonObject& page)
{
    QJsonObject out = page;
    // One clock reading serves the whole page, so the distances between its statuses stay exact.
    const qint64 now = platform::runtime::scheduler().currentTimeMs();
    QJsonArray statuses;
    for (const QJsonValue& value : page.value(QLatin1String("statuses")).toArray()) {
        QJsonObject status = value.toObject();
        if (status.contains(QLatin1String("ageSeconds"))) {
            // Seconds may be fractional: 1.5 becomes 1500 ms. An age of 90 answered at 13:08:45
            // gives 13:07:15.
            status.insert(QStringLiteral("created_at"),
                          twitterTime(now - qint64(status.value(QLatin1String("ageSeconds")).toDouble() * 1000)));
            status.remove(QStringLiteral("ageSeconds"));
        }
        statuses.append(status);
    }
    // A page without "statuses" is passed on without one instead of gaining an empty list.
    if (page.contains(QLatin1String("statuses")))
        out.insert(QStringLiteral("statuses"), statuses);
    return out;
}

} // namespace

bool TwitterPages::load(const QJsonObject& twitter, QString* error)
{
    // The current host is the fallback, so a missing or non-text "host" leaves it unchanged.
    _host = twitter.value(QLatin1String("host")).toString(_host);
    setConsumer(twitter.value(QLatin1String("consumerKey")).toString(),
                twitter.value(QLatin1String("consumerSecret")).toString());
    // Accounts are added to those already known, while setPages below replaces the earlier pages.
    for (const QJsonValue& account : twitter.value(QLatin1String("accounts")).toArray())
        addAccount({account.toObject().value(QLatin1String("token")).toString(),
                    account.toObject().value(QLatin1String("secret")).toString()});
    QList<QJsonObject> pages;
    for (const QJsonValue& page : twitter.value(QLatin1String("pages")).toArray()) {
        if (!page.isObject()) {
            if (error)
                *error = QStringLiteral("a Twitter page must be an object");
            return false;
        }
        pages << page.toObject();
    }
    setPages(pages);
    return true;
}

void TwitterPages::install(UrlTunnelPage& page)
{
    page.setHost(_host, [this](const UrlTunnelPage::Call& call) { return answer(call); });
}

void TwitterPages::setConsumer(const QString& key, const QString& secret)
{
    _consumerKey = key;
    _consumerSecret = secret;
}

void TwitterPages::setPages(const QList<QJsonObject>& pages)
{
    // New pages start again from the first. With two pages the counter 0, 1, 2 picks index 0, 1,
    // 1; only an answer taken from the pages advances it, so refusals and overrides use none up.
    _pages = pages;
    _served = 0;
}

UrlTunnelPage::Response TwitterPages::answer(const UrlTunnelPage::Call& call)
{
    Search search;
    search.rawQuery = call.address.query(QUrl::FullyEncoded);
    search.hadHeader = call.hasHeader;
    // The loop runs to the end, so the last of several "q" values counts.
    for (const auto& [name, value] : OAuth1Signer::queryParameters(call.address))
        if (name == QLatin1String("q"))
            search.query = value;
    QString token;
    for (const auto& [name, value] : OAuth1Signer::queryParameters(call.address))
        if (name == QLatin1String("oauth_token"))
            token = value;
    // An unknown token matches no account and leaves signatureValid false, which leads to the 401
    // below.
    for (const Account& account : _accounts)
        if (account.token == token)
            search.signatureValid = OAuth1Signer::verifyQuery(
                call.method, call.address, {_consumerKey, _consumerSecret, account.token, account.secret});
    UrlTunnelPage::Response response;
    // The order decides the answer: a wrong path or method gives 404 even with a bad signature,
    // and the override comes after the signature check, so a badly signed search still gets 401.
    if (call.address.path() != SEARCH_PATH || call.method != QLatin1String("GET"))
        response = refusal(404, QStringLiteral("Sorry, that page does not exist"));
    else if (!search.signatureValid || search.hadHeader)
        // The OAuth travels in the query alone.
        response = refusal(401, QStringLiteral("Could not authenticate you"));
    else if (_override)
        response = *_override;
    else if (_pages.isEmpty())
        response = json(200, QJsonObject{{QStringLiteral("statuses"), QJsonArray()}});
    else
        response = json(200, stamped(_pages.at(qMin(_served++, int(_pages.size()) - 1))));
    // Refused calls are recorded too, with the status they got.
    search.status = response.status;
    _searches << search;
    return response;
}

bool installTwitter(SampleServer& server, TwitterPages& pages, const QJsonObject& twitter, QString* error)
{
    // Pictures of the pages are the server's own.
    const QByteArray text = QJsonDocument(twitter).toJson().replace("${base}", server.baseUrl().toUtf8());
    if (!pages.load(QJsonDocument::fromJson(text).object(), error))
        return false;
    pages.install(server.urlTunnelPage());
    // The server answers at once and pushes the address once it has one.
    const QPointer<SampleServer> self(&server);
    // The handler itself returns an empty value; the address travels separately as a named push.
    server.setHandler(QStringLiteral("TwitterServiceInterface"), QStringLiteral("getTwitterAuthorizationUrlAsync"),
                      [self](const QList<platform::amf::Value>&) {
                          // The zero delay lets the handler return its answer before the push is
                          // sent. The guarded pointer covers a server destroyed before the timer
                          // fires.
                          platform::runtime::scheduler().singleShot(0, [self] {
                              if (self)
                                  self->pushNamed(QStringLiteral("twitterAuthorizationUrl"));
                          });
                          return Answer(platform::amf::Value());
                      });
    return true;
}

} // namespace vx::sampleserver
