#include "platform/runtime/OutsideBrowser.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>

namespace vx::platform::runtime {

namespace {
OutsideBrowser*& installed()
{
    static OutsideBrowser* current = nullptr;
    return current;
}

struct GateContext {
    std::function<QString()> contentBase;
    std::function<void(const QString&)> refused;
    std::function<void(const GatedAddress&)> unopened;
};

GateContext& gateContext()
{
    static GateContext current;
    return current;
}

std::optional<GatedAddress> refuse(const QString& address)
{
    const QString host = QUrl(address, QUrl::TolerantMode).host();
    if (gateContext().refused)
        gateContext().refused(host);
    else
        qWarning("Refused to open an address of the host \"%s\"", qUtf8Printable(host));
    return std::nullopt;
}

// Control characters make browsers and parsers disagree on what the address is.
bool hasControlCharacters(const QString& address)
{
    return std::any_of(address.cbegin(), address.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

bool hasScheme(const QString& address)
{
    return !QUrl(address, QUrl::TolerantMode).scheme().isEmpty();
}

QString completed(const QString& base, const QString& address)
{
    if (address.startsWith(QLatin1String("//")))
        return QUrl(base).scheme() + QLatin1Char(':') + address;
    const QString root = base.endsWith(QLatin1Char('/')) ? base.chopped(1) : base;
    return address.startsWith(QLatin1Char('/')) ? root + address : root + QLatin1Char('/') + address;
}
} // namespace

void AddressGate::setContext(std::function<QString()> contentBase, std::function<void(const QString&)> refused,
                             std::function<void(const GatedAddress&)> unopened)
{
    gateContext() = {std::move(contentBase), std::move(refused), std::move(unopened)};
}

std::optional<GatedAddress> AddressGate::admit(const QString& given)
{
    QString address = given.trimmed();
    if (address.isEmpty())
        return std::nullopt;
    if (hasControlCharacters(address))
        return refuse(address);
    // An address encoded whole ("https%3A%2F%2F...") is decoded, once: what
    // is still encoded after that stays so.
    if (!hasScheme(address) && address.contains(QLatin1Char('%'))) {
        const QString decoded = QUrl::fromPercentEncoding(address.toUtf8()).trimmed();
        if (hasScheme(decoded))
            address = decoded;
        if (hasControlCharacters(address))
            return refuse(address);
    }
    if (!hasScheme(address)) {
        const QString base = gateContext().contentBase ? gateContext().contentBase() : QString();
        const QString baseScheme = QUrl(base).scheme().toLower();
        if (baseScheme != QLatin1String("http") && baseScheme != QLatin1String("https"))
            return refuse(address);
        address = completed(base, address);
    }

    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid())
        return refuse(address);
    const QString scheme = url.scheme().toLower();
    // A user name or password in front of the host makes one address look
    // like another ("https://platform.example@evil.example/").
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()
        && url.userInfo().isEmpty())
        return GatedAddress(address);
    if (scheme == QLatin1String("mailto") && url.path().contains(QLatin1Char('@')))
        return GatedAddress(address);
    // A call or chat with a Skype name goes to the desktop's Skype: the name
    // alone, no host, no other request.
    static const QRegularExpression skypeName(QStringLiteral("^[A-Za-z0-9._,:-]+$"));
    const QString query = url.query(QUrl::FullyDecoded);
    if (scheme == QLatin1String("skype") && url.host().isEmpty()
        && skypeName.match(url.path(QUrl::FullyDecoded)).hasMatch()
        && (query.isEmpty() || query == QLatin1String("call") || query == QLatin1String("chat")))
        return GatedAddress(address);
    return refuse(address);
}

bool AddressGate::open(const QString& address, const QString& window)
{
    const std::optional<GatedAddress> admitted = admit(address);
    return admitted && open(*admitted, window);
}

bool AddressGate::open(const GatedAddress& address, const QString& window)
{
    if (outsideBrowser().open(address, window))
        return true;
    if (gateContext().unopened)
        gateContext().unopened(address);
    else
        qWarning("Could not open an address of the host \"%s\"", qUtf8Printable(QUrl(address.toString()).host()));
    return false;
}

OutsideBrowser::~OutsideBrowser() = default;

namespace {

// While the desktop tries an address, its warnings ("Unable to detect a web
// browser to launch '...'") name the address by its host only: the address
// may carry a ticket. One event thread: the handler in force is ours alone.
class HostOnlyWarnings {
public:
    explicit HostOnlyWarnings(const QUrl& url)
    {
        const QString host = QStringLiteral("<an address of the host \"%1\">").arg(url.host());
        QStringList forms;
        for (const QString& form : {url.toString(), QString::fromUtf8(url.toEncoded()), url.toDisplayString()})
            if (!form.isEmpty() && !forms.contains(form))
                forms.append(form);
        // The longest first, so that a shorter form inside it leaves nothing behind.
        std::sort(forms.begin(), forms.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        current() = {forms, host, nullptr};
        current().previous = qInstallMessageHandler(&HostOnlyWarnings::handle);
    }
    ~HostOnlyWarnings()
    {
        qInstallMessageHandler(current().previous);
        current() = {};
    }
    HostOnlyWarnings(const HostOnlyWarnings&) = delete;
    HostOnlyWarnings& operator=(const HostOnlyWarnings&) = delete;

private:
    struct State {
        QStringList forms;
        QString host;
        QtMessageHandler previous = nullptr;
    };
    static State& current()
    {
        static State state;
        return state;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QString shown = message;
        for (const QString& form : current().forms)
            shown.replace(form, current().host);
        if (current().previous)
            current().previous(type, context, shown);
    }
};

} // namespace

bool DesktopOutsideBrowser::open(const GatedAddress& url, const QString& window)
{
    // A desktop has no named windows of ours; the handler decides.
    Q_UNUSED(window);
    const QUrl address(url.toString(), QUrl::TolerantMode);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // A free desktop's opener shares our standard error and names there, whole,
    // an address it cannot open (a ticket in its query with it): it is started
    // here with its output discarded. Without a display of its own (headless)
    // the platform opens nothing, as before.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty())
            return startOpener(opener, address);
    }
#endif
    const HostOnlyWarnings hostOnly(address);
    return QDesktopServices::openUrl(address);
}

bool DesktopOutsideBrowser::startOpener(const QString& program, const QUrl& address)
{
    QProcess opener;
    opener.setProgram(program);
    opener.setArguments({QString::fromLatin1(address.toEncoded())});
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    return opener.startDetached();
}

OutsideBrowser& outsideBrowser()
{
    if (OutsideBrowser* current = installed())
        return *current;
    static DesktopOutsideBrowser desktop;
    return desktop;
}

ScopedOutsideBrowser::ScopedOutsideBrowser(OutsideBrowser& replacement) : _previous(installed())
{
    installed() = &replacement;
}

ScopedOutsideBrowser::~ScopedOutsideBrowser()
{
    installed() = _previous;
}

} // namespace vx::platform::runtime
