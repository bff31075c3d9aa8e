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

// A platform address may be given whole ("https://host/path") or as a host.
QString hostOf(const QString& address)
{
    const QString host = QUrl(address).host();
    return host.isEmpty() ? QUrl::fromUserInput(address).host() : host;
}

// The ticket goes only to the platform's own hosts, never to a third party.
bool isPlatformAddress(const QString& url)
{
    const QString host = QUrl(url).host();
    if (host.isEmpty() || !context().platformAddresses)
        return false;
    const QStringList addresses = context().platformAddresses();
    return std::any_of(addresses.cbegin(), addresses.cend(), [&](const QString& address) {
        const QString platformHost = hostOf(address);
        return !platformHost.isEmpty() && platformHost.compare(host, Qt::CaseInsensitive) == 0;
    });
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
