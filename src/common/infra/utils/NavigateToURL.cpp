#include "common/infra/utils/NavigateToURL.h"

#include "common/infra/utils/URLTokenCleaner.h"
#include "platform/logging/Log.h"
#include "platform/runtime/OutsideBrowser.h"

#include <QUrl>
#include <algorithm>

namespace vx::infra {

namespace {

struct Context {
    std::function<QString()> ticket;
    std::function<QStringList()> platformAddresses;
};

Context& context()
{
    static Context current;
    return current;
}

const platform::logging::Logger& log()
{
    static const auto logger = platform::logging::Log::getLogger(QStringLiteral("com.kestrova.infra.utils.NavigateToURL"));
    return logger;
}

struct Origin {
    QString scheme;
    QString host;
    int port = -1;
    friend bool operator==(const Origin&, const Origin&) = default;
};

// Scheme, host and port of a web address, the port filled in from the
// scheme; empty for anything else. A platform address given as a bare host
// stands for its https origin.
Origin originOf(const QString& address, bool bareHostIsHttps)
{
    QUrl url(address);
    if (bareHostIsHttps && (url.scheme().isEmpty() || url.host().isEmpty()))
        url = QUrl(QStringLiteral("https://") + address);
    const QString scheme = url.scheme().toLower();
    if (url.host().isEmpty() || !url.userInfo().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    return {scheme, url.host().toLower(), url.port(scheme == QLatin1String("https") ? 443 : 80)};
}

// The ticket goes only to the platform's own origins (scheme, host and port),
// never to a third party, to another port or over http to an https platform.
bool isPlatformAddress(const QString& url)
{
    const Origin origin = originOf(url, false);
    if (origin.host.isEmpty() || !context().platformAddresses)
        return false;
    const QStringList addresses = context().platformAddresses();
    return std::any_of(addresses.cbegin(), addresses.cend(),
                       [&](const QString& address) { return originOf(address, true) == origin; });
}

} // namespace

void NavigateToURL::setContext(std::function<QString()> ticket, std::function<QStringList()> platformAddresses,
                               std::function<QString()> contentBase, std::function<void(const QString&)> unopened)
{
    context() = {std::move(ticket), std::move(platformAddresses)};
    platform::runtime::AddressGate::setContext(
        std::move(contentBase),
        [](const QString& host) { log().warn(QStringLiteral("Refused to open an address of the host \"{0}\""), host); },
        [unopened = std::move(unopened)](const platform::runtime::GatedAddress& address) {
            // The host only: the address may carry the ticket.
            log().warn(QStringLiteral("The outside browser could not open an address of the host \"{0}\""),
                       QUrl(address.toString()).host());
            if (unopened)
                unopened(address.toString());
        });
}

bool NavigateToURL::call(const QString& url, const QString& window)
{
    // Completed and checked before the ticket is added, so that the ticket
    // follows the address that will really open.
    const auto admitted = platform::runtime::AddressGate::admit(URLTokenCleaner::removeTokemFromURL(url));
    return admitted && platform::runtime::AddressGate::open(addTicket(admitted->toString()), window);
}

QString NavigateToURL::addTicket(const QString& url)
{
    if (!url.contains(QLatin1String("surv.jsp")) || !context().ticket)
        return url;
    const QString ticket = context().ticket();
    if (ticket.isEmpty() || !isPlatformAddress(url))
        return url;

    // Into the query, before any fragment, starting the query when there is none.
    const qsizetype fragment = url.indexOf(QLatin1Char('#'));
    const QString address = fragment < 0 ? url : url.left(fragment);
    const QString rest = fragment < 0 ? QString() : url.mid(fragment);
    QString separator = QStringLiteral("&");
    if (!address.contains(QLatin1Char('?')))
        separator = QStringLiteral("?");
    else if (address.endsWith(QLatin1Char('?')) || address.endsWith(QLatin1Char('&')))
        separator.clear();
    return address + separator + QStringLiteral("KestrovaTicket=")
        + QString::fromLatin1(QUrl::toPercentEncoding(ticket)) + rest;
}

} // namespace vx::infra
