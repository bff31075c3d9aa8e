/*
 * Reads the settings from the environment, builds addresses from them and decides which hosts
 * remote calls may go to. The decision takes the explicit host list or, when that is empty, one
 * derived from the web host, and brings both the address's host and each entry to one spelling
 * before comparing them.
 */
#include "mobile/infra/ShellSettings.h"

#include <QHostAddress>
#include <QUrl>
#include <QUrlQuery>

namespace vx::mobile {

namespace {

// Gives equal hosts equal text: "KESTROVA.COM." becomes "kestrova.com" and "[::1]" becomes "::1".
// Both sides of a comparison must pass through here.
QString normalisedHost(QString host)
{
    host = host.trimmed().toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return host;
}

bool isLoopback(const QString& host)
{
    // QHostAddress parses literals and looks up no names, so "localhost" needs its own test.
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

ShellSettings ShellSettings::fromEnvironment()
{
    ShellSettings settings;
    const QString webHost = qEnvironmentVariable("VX_WEB_HOST").trimmed();
    if (!webHost.isEmpty())
        settings.webHost = webHost;
    const QString trusted = qEnvironmentVariable("VX_TRUSTED_HOSTS");
    for (const QString& host : trusted.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!host.trimmed().isEmpty())
            settings.trustedHosts.append(host.trimmed());
    const QString privacy = qEnvironmentVariable("VX_PRIVACY_POLICY_URL").trimmed();
    if (!privacy.isEmpty())
        settings.privacyPolicyUrl = privacy;
    // Here a variable that is set but empty does replace the default, unlike the ones above, which
    // ignore an empty value.
    for (auto [name, field] : {std::pair{"VX_SELFTEST_STREAM_HOST", &settings.selfTestStreamHost},
                               std::pair{"VX_SELFTEST_STREAM_AUTH", &settings.selfTestStreamAuth},
                               std::pair{"VX_SELFTEST_STREAM_AIFP", &settings.selfTestStreamAifp}}) {
        if (qEnvironmentVariableIsSet(name))
            *field = qEnvironmentVariable(name).trimmed();
    }
    return settings;
}

QString ShellSettings::selfTestStreamAddress() const
{
    QString host = selfTestStreamHost;
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("auth"), selfTestStreamAuth);
    query.addQueryItem(QStringLiteral("aifp"), selfTestStreamAifp);
    return host + QStringLiteral("/ondemand/flash_video_test_new?") + query.toString(QUrl::FullyEncoded);
}

QString ShellSettings::plainWebHostAddress(const QString& path) const
{
    // Only scheme and path change, so a port in the web host stays. The path must start with a
    // slash, or the QUrl is invalid and the result is empty.
    QUrl address(webHost);
    address.setScheme(QStringLiteral("http"));
    address.setPath(path);
    return address.toString();
}

QStringList ShellSettings::effectiveTrustedHosts() const
{
    if (!trustedHosts.isEmpty())
        return trustedHosts;
    QStringList hosts;
    QString domain = normalisedHost(QUrl(webHost).host());
    if (domain.startsWith(QLatin1String("www.")))
        domain = domain.mid(4);
    if (!domain.isEmpty())
        hosts << domain;
    hosts << QStringLiteral("localhost") << QStringLiteral("127.0.0.1") << QStringLiteral("::1");
    return hosts;
}

bool ShellSettings::isTrustedRemoteAddress(const QString& url) const
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = normalisedHost(address.host(QUrl::FullyDecoded));
    if (host.isEmpty())
        return false;
    const bool loopback = isLoopback(host);
    for (const QString& entry : effectiveTrustedHosts()) {
        const QString trusted = normalisedHost(entry);
        if (trusted.isEmpty())
            continue;
        if (loopback && isLoopback(trusted))
            return true;
        if (host == trusted)
            return true;
        // A sub-domain: a name, never an address that happens to end alike.
        if (QHostAddress(host).isNull() && QHostAddress(trusted).isNull()
            && host.endsWith(QLatin1Char('.') + trusted))
            return true;
    }
    return false;
}

} // namespace vx::mobile
