/*
 * Fetches the configuration document, reduces it to one edition's minimum version and store link,
 * and holds that answer for reuse. getVersion runs the request; its reply goes through parse,
 * which picks the edition's member by application name and turns the version text into a number.
 * Failures take the same path with a default answer, where -1 stands for no minimum. The caller
 * then cuts the installed version with cutVersion and compares it through isForcedUpdate.
 */
#include "mobile/infra/RemoteMobileConfiguration.h"

#include "common/infra/utils/NumberUtils.h"
#include "platform/logging/Log.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <cmath>

namespace vx::mobile {

namespace {

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger l =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.mobile.infra.MobileAccessLayer"));
    return l;
}

// JSON numbers are read as the text they stand for.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // Fifteen significant digits give 3.95 back as "3.95" without binary rounding noise. A whole
    // number such as 4 becomes "4", which has no second part and so sets no minimum.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return {};
}

} // namespace

RemoteMobileConfiguration::Edition RemoteMobileConfiguration::editionOf(const QString& appName)
{
    static const QList<std::pair<QString, Edition>> table{
        {QStringLiteral("Halvoria"), {QStringLiteral("halvoria"), QStringLiteral("playStore_link")}},
        {QStringLiteral("Webcast Brenmoor"), {QStringLiteral("webcastbrenmoor"), QStringLiteral("playStore_link")}},
        {QStringLiteral("Webcast Quessa"), {QStringLiteral("webcastquessa"), QStringLiteral("playStore_link")}},
        {QStringLiteral("VX Tarnel"), {QStringLiteral("vxtarnel"), QStringLiteral("playStore_link")}},
        {QStringLiteral("Webcast Tarnel"), {QStringLiteral("webcasttarnel"), QStringLiteral("playStore_link")}},
        {QStringLiteral("Ormandy VX Tarnel"), {QStringLiteral("ormandy_vxtarnel"), QStringLiteral("ormandy_link")}},
        {QStringLiteral("Ormandy Webcast Tarnel"),
         {QStringLiteral("ormandy_webcasttarnel"), QStringLiteral("ormandy_link")}},
    };
    // The name must match exactly, including case; otherwise the empty entry key tells parse to
    // stop.
    for (const auto& [name, edition] : table)
        if (name == appName)
            return edition;
    return {};
}

double RemoteMobileConfiguration::minimumFromText(const QString& text)
{
    if (text.split(QLatin1Char('.')).size() < 2)
        return -1;
    const double version = infra::NumberUtils::getVersionFromString(text);
    return std::isfinite(version) ? version : -1;
}

QString RemoteMobileConfiguration::cutVersion(const QString& version)
{
    return version.split(QLatin1Char('.')).mid(0, 2).join(QLatin1Char('.'));
}

bool RemoteMobileConfiguration::isForcedUpdate(double minimumVersion, const QString& currentVersion)
{
    if (!std::isfinite(minimumVersion) || minimumVersion == -1)
        return false;
    // The text must be one plain number: an uncut "3.91.0" fails to convert and forces nothing. An
    // installed version equal to the minimum is accepted, as only a lower one is forced.
    bool ok = false;
    const double current = currentVersion.toDouble(&ok);
    return ok && current < minimumVersion;
}

VersionAnswer RemoteMobileConfiguration::parse(const QByteArray& document, const QString& appName)
{
    VersionAnswer answer;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        logger().warn("The remote mobile configuration is no JSON object: {0}", error.errorString());
        return answer;
    }
    const Edition edition = editionOf(appName);
    if (edition.entryKey.isEmpty())
        return answer;
    const QJsonValue member = json.object().value(edition.entryKey);
    if (!member.isObject())
        return answer;
    const QJsonObject entry = member.toObject();
    // A missing or non-text, non-number member becomes empty text and then -1. The link below is
    // read independently, so an edition can have a store page without a minimum.
    answer.minimumVersion = minimumFromText(textOf(entry.value(MIN_VERSION_KEY)));
    const QJsonValue link = entry.value(edition.storeLinkKey);
    if (link.isString())
        answer.versionUrl = link.toString();
    return answer;
}

RemoteMobileConfiguration::RemoteMobileConfiguration() = default;
RemoteMobileConfiguration::~RemoteMobileConfiguration() = default;

void RemoteMobileConfiguration::reset()
{
    // A request still under way is not cancelled. Its answer may fill _held again, but with
    // _lastFetch at -1 the next call asks the server anyway.
    _held = {};
    _lastFetch = -1;
}

void RemoteMobileConfiguration::getVersion(const QString& webHost, const QString& appName,
                                           std::function<void(const VersionAnswer&)> done)
{
    auto& clock = platform::runtime::scheduler();
    const qint64 now = clock.currentTimeMs();
    // The age counts from the start of the last attempt, not from its answer. Failures are held as
    // well, so a failed fetch is not repeated until 600,000 ms have passed.
    if (_lastFetch >= 0 && now - _lastFetch < REUSE_AGE_MS) {
        done(_held);
        return;
    }
    _lastFetch = now;

    const QUrl url(webHost + PATH);
    // The empty host needs its own check, because the path alone still forms a valid relative URL.
    if (webHost.isEmpty() || !url.isValid()) {
        _held = {};
        done(_held);
        return;
    }
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    QNetworkReply* reply = _network->get(request);

    // Each request answers its own caller once: on the answer, a failure or the timeout.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared by the reply handler and the timeout, so whichever comes first settles
    // the request. The answer is stored before the callback runs, so a callback that calls
    // getVersion again is handed the new value.
    auto finish = [this, answered, done = std::move(done)](const VersionAnswer& answer) {
        if (*answered)
            return;
        *answered = true;
        _held = answer;
        done(answer);
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, appName, finish] {
        // Deletion waits for the event loop, so the error and body can still be read below.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            logger().warn("The remote mobile configuration could not be fetched: {0}", reply->errorString());
            finish({});
            return;
        }
        finish(parse(reply->readAll(), appName));
    });
    const std::weak_ptr<int> alive = _alive;
    // The pointer turns null once the reply is deleted, so a timeout after a finished request has
    // nothing to abort.
    const QPointer<QNetworkReply> pending(reply);
    clock.singleShot(
        REQUEST_TIMEOUT_MS,
        [pending, answered] {
            // Aborting finishes the reply with an error, which answers the caller.
            if (pending && !*answered)
                pending->abort();
        },
        alive);
}

} // namespace vx::mobile
