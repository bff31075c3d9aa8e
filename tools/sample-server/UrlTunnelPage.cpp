/*
 * Plays the tunnelling page without any network access. answer decodes the outside address and
 * optional header from the raw query, looks the host up in a table of callbacks and records the
 * call with its status. The Yammer host is one such callback, registered by the constructor and
 * moved by loadYammer when the event names another host. Its pages come from tables of users by
 * token and of feeds by name.
 */
#include "UrlTunnelPage.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace vx::sampleserver {

namespace {

const QString DEFAULT_YAMMER_HOST = QStringLiteral("www.yammer.com");
const QString YAMMER_API = QStringLiteral("/api/v1/");

// Any character outside the Base64 alphabet gives nullopt instead of being skipped, so a damaged
// value is noticed.
std::optional<QByteArray> fromBase64(const QByteArray& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

UrlTunnelPage::Response text(int status, const QByteArray& body)
{
    return {status, body, "text/plain"};
}

} // namespace

// The Yammer host is present before any loadYammer; with no tokens known it answers "401". The
// callback holds this, so the object must stay where it was built.
UrlTunnelPage::UrlTunnelPage() : _yammerHost(DEFAULT_YAMMER_HOST)
{
    setHost(_yammerHost, [this](const Call& call) { return yammer(call); });
}

UrlTunnelPage::Response UrlTunnelPage::answer(const QString& method, const QByteArray& rawQuery)
{
    Call call;
    call.method = method;
    call.rawQuery = QString::fromLatin1(rawQuery);
    // The values are Base64 as the encoder gave them: split by hand, so that
    // "+" is no blank and "=" inside a value stays.
    std::optional<QByteArray> address;
    for (const QByteArray& pair : rawQuery.split('&')) {
        // Only the first "=" separates: "url=YWI=" gives the key "url" and the value "YWI=",
        // padding included.
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        if (key == "url") {
            address = fromBase64(value);
            if (!address)
                break;
        } else if (key == "optionalHeader") {
            const auto header = fromBase64(value);
            if (!header) {
                // Dropping the address sends an undecodable header to the same 400 as a missing or
                // undecodable address.
                address.reset();
                break;
            }
            const QString line = QString::fromUtf8(*header);
            // "Authorization, Bearer x" splits into "Authorization" and "Bearer x". Without ", "
            // the whole line is the name and the value stays empty.
            const qsizetype comma = line.indexOf(QLatin1String(", "));
            call.hasHeader = true;
            call.headerName = comma < 0 ? line : line.left(comma);
            call.headerValue = comma < 0 ? QString() : line.mid(comma + 2);
        } else if (key == "xp") {
            call.time = QString::fromLatin1(value);
        }
    }
    Response response;
    if (!address) {
        response = text(400, "the page needs url= with a Base64 address");
    } else {
        call.addressText = QString::fromUtf8(*address);
        call.address = QUrl(call.addressText, QUrl::StrictMode);
        QString host = call.address.host().toLower();
        if (call.address.port() > 0)
            host += QLatin1Char(':') + QString::number(call.address.port());
        const auto found = _hosts.constFind(host);
        if (!call.address.isValid() || call.address.scheme() != QLatin1String("https") || found == _hosts.constEnd())
            response = text(502, "the tunnel reaches no such host");
        else
            response = (*found)(call);
    }
    // The status is known only now, so a host's callback still sees 0 in the call. Calls refused
    // with 400 or 502 are recorded as well.
    call.status = response.status;
    _calls.append(call);
    return response;
}

bool UrlTunnelPage::loadYammer(const QJsonObject& yammer, QString* error)
{
    // A missing "host" means the default name, not the one set by an earlier load.
    const QString host = yammer.value(QLatin1String("host")).toString(DEFAULT_YAMMER_HOST).toLower();
    if (host.isEmpty() || host.contains(QLatin1Char('/'))) {
        if (error)
            *error = QStringLiteral("yammer.host must be a host name");
        return false;
    }
    // The old entry goes before the name is overwritten, so the former host no longer answers.
    if (host != _yammerHost) {
        _hosts.remove(_yammerHost);
        _yammerHost = host;
        setHost(_yammerHost, [this](const Call& call) { return this->yammer(call); });
    }
    const QJsonObject tokens = yammer.value(QLatin1String("tokens")).toObject();
    // Entries are merged: a known token gets its new record, and tokens not mentioned stay. The
    // feeds below work the same way.
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        _yammerUsers.insert(it.key(), it.value().toObject());
    const QJsonObject feeds = yammer.value(QLatin1String("feeds")).toObject();
    for (auto it = feeds.begin(); it != feeds.end(); ++it)
        _yammerFeeds.insert(it.key(), it.value().toObject());
    return true;
}

UrlTunnelPage::Response UrlTunnelPage::yammer(const Call& call) const
{
    // Comes before the token check, so the override also answers calls without a valid bearer
    // line.
    if (_yammerOverride)
        return *_yammerOverride;
    // Yammer's refusals reach the client as the bare status text.
    const QString bearer = QStringLiteral("Bearer ");
    // The HTTP status is 200 and the body says "401". The header name and the "Bearer " prefix
    // must match in case.
    if (!call.hasHeader || call.headerName != QLatin1String("Authorization") || !call.headerValue.startsWith(bearer)
        || !_yammerUsers.contains(call.headerValue.mid(bearer.size())))
        return text(200, "401");
    const QString token = call.headerValue.mid(bearer.size());
    const QString path = call.address.path();
    const auto json = [](const QJsonObject& o) {
        return Response{200, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json"};
    };
    if (path == YAMMER_API + QLatin1String("users/current.json"))
        return json(_yammerUsers.value(token));
    // The feed name is what stands between "messages/" (9 characters) and ".json" (5):
    // "/api/v1/messages/in_group/7.json" gives "in_group/7".
    QString feed;
    if (path == YAMMER_API + QLatin1String("messages.json"))
        feed = QStringLiteral("all");
    else if (path.startsWith(YAMMER_API + QLatin1String("messages/")) && path.endsWith(QLatin1String(".json")))
        feed = path.mid(YAMMER_API.size() + 9).chopped(5);
    else
        return text(200, "404");
    const auto page = _yammerFeeds.constFind(feed);
    if (page == _yammerFeeds.constEnd())
        return text(200, "404");
    return json(*page);
}

} // namespace vx::sampleserver
