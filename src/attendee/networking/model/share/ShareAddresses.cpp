/*
 * Builds the addresses for sharing an event or a location, and reads the share hosts from the
 * environment. Facebook, Twitter and Weibo addresses are put together from a host, a fixed path
 * and query values, which are first filled in with the location's ids and then encoded. LinkedIn
 * and Google+ use the filled event address itself, without a host setting. Apart from the
 * environment read, the results depend on the arguments alone.
 */
#include "attendee/networking/model/share/ShareAddresses.h"

#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

#include <QUrl>
#include <cmath>

namespace vx::attendee::networking {

namespace {

QString withoutTrailingSlash(QString host)
{
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

// Changes the first occurrence only; a text without the word comes back as it was.
QString replaceFirst(QString text, const QString& what, const QString& with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

ShareHostSettings ShareHostSettings::fromEnvironment()
{
    ShareHostSettings settings;
    for (auto [name, field] : {std::pair{"VX_SHARE_FACEBOOK_HOST", &settings.facebook},
                               std::pair{"VX_SHARE_TWITTER_HOST", &settings.twitter},
                               std::pair{"VX_SHARE_WEIBO_HOST", &settings.weibo}}) {
        const QString value = qEnvironmentVariable(name).trimmed();
        // An unset, empty or blank variable keeps the default from the header.
        if (!value.isEmpty())
            *field = value;
    }
    return settings;
}

QString ShareAddresses::encodeURIComponent(const QString& text)
{
    // Qt already leaves letters, digits and - . _ ~ alone; the second argument adds the other
    // marks to keep. The result is plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!~*'()")));
}

QString ShareAddresses::locationId(const QString& locationPK)
{
    // "BoothPK(3,17,4021)" splits into "BoothPK(3", "17" and "4021)"; the third piece, cut at its
    // bracket, gives "4021".
    const QStringList pieces = locationPK.split(QLatin1Char(','));
    if (pieces.size() < 3)
        return {};
    QString id = pieces.at(2);
    const qsizetype close = id.indexOf(QLatin1Char(')'));
    if (close >= 0)
        id.truncate(close);
    return id;
}

QString ShareAddresses::fillInSocrialUrlParameters(const QString& url, const QString& open, const QString& close,
                                                   const ShareLocation& location)
{
    if (url.isEmpty())
        return {};
    // Format 'f' with no decimals writes 1234567 in full, where the default format would give
    // 1.23457e+06. NaN or infinity becomes the empty text.
    const QString node = std::isfinite(location.nodeId) ? QString::number(location.nodeId, 'f', 0) : QString();
    // The order does no harm even with bare words, because "insert-node-id-here" does not contain
    // "insert-id-here".
    QString filled = replaceFirst(url, open + QStringLiteral("insert-id-here") + close, locationId(location.locationPK));
    return replaceFirst(filled, open + QStringLiteral("insert-node-id-here") + close, node);
}

QString ShareAddresses::facebook(const flashproxy::exhibition::FacebookSocialDataFDTO* data,
                                 const ShareLocation& location, const ShareHostSettings& hosts)
{
    // Stands in for a missing record, so the address is still built, with empty values. It must
    // live as long as the reference d.
    const flashproxy::exhibition::FacebookSocialDataFDTO none;
    const auto& d = data ? *data : none;
    return withoutTrailingSlash(hosts.facebook) + QStringLiteral("/dialog/share?app_id=") +
           encodeURIComponent(d.fbAppID) + QStringLiteral("&display=popup&href=") +
           encodeURIComponent(fillInSocrialUrlParameters(d.eventURLForNewAPI, {}, {}, location)) +
           QStringLiteral("&redirect_uri=") +
           encodeURIComponent(fillInSocrialUrlParameters(d.redirectURL, {}, {}, location));
}

QString ShareAddresses::twitter(const flashproxy::exhibition::TwitterSocialDataFDTO* data,
                                const ShareLocation& location, const ShareHostSettings& hosts)
{
    const flashproxy::exhibition::TwitterSocialDataFDTO none;
    const auto& d = data ? *data : none;
    const QString open = QStringLiteral("[");
    const QString close = QStringLiteral("]");
    // Filling in comes before encoding: encoded, "[" would be "%5B" and the marks would no longer
    // be found. Only the url is filled in; the message keeps its marks.
    return withoutTrailingSlash(hosts.twitter) + QStringLiteral("/share?url=") +
           encodeURIComponent(fillInSocrialUrlParameters(d.url, open, close, location)) + QStringLiteral("&text=") +
           encodeURIComponent(d.message) + QStringLiteral("&hashtags=") + encodeURIComponent(d.hashTag);
}

QString ShareAddresses::weibo(const flashproxy::exhibition::WeiboSocialDataFDTO* data, const ShareLocation& location,
                              const ShareHostSettings& hosts)
{
    const flashproxy::exhibition::WeiboSocialDataFDTO none;
    const auto& d = data ? *data : none;
    const QString open = QStringLiteral("[");
    const QString close = QStringLiteral("]");
    // Unlike Twitter's text, the title is filled in too.
    return withoutTrailingSlash(hosts.weibo) + QStringLiteral("/share/share.php?url=") +
           encodeURIComponent(fillInSocrialUrlParameters(d.url, open, close, location)) + QStringLiteral("&title=") +
           encodeURIComponent(fillInSocrialUrlParameters(d.message, open, close, location));
}

QString ShareAddresses::linkedIn(const flashproxy::exhibition::LinkedinSocialDataFDTO* data,
                                 const ShareLocation& location)
{
    // Not encoded, since this is the whole address to open and not a value inside another query.
    return data ? fillInSocrialUrlParameters(data->eventURL, {}, {}, location) : QString();
}

QString ShareAddresses::googlePlus(const flashproxy::exhibition::GoogleSocialDataFDTO* data,
                                   const ShareLocation& location)
{
    return data ? fillInSocrialUrlParameters(data->eventURL, {}, {}, location) : QString();
}

QString ShareAddresses::inviteAFriend(const QString& url, bool currentLocation, const QString& locationPK)
{
    if (currentLocation)
        return replaceFirst(url, QStringLiteral("[placeholder]"), locationPK);
    // Parameters after the target go as well: "/invite.jsp?a=1&target=x&c=2" becomes
    // "/invite.jsp?a=1".
    const qsizetype target = url.indexOf(QStringLiteral("&target"));
    return target >= 0 ? url.left(target) : url;
}

} // namespace vx::attendee::networking
