#include "common/infra/model/proxies/FlashVarsProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

#include <cmath>
#include <limits>

namespace vx::infra {

namespace {

using flashproxy::ClientAttributes;
using flashproxy::InitInfo;
using flashproxy::helper::UserWindowFDTO;

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Numbers are read leniently: empty text is 0, text that
// is no number is NaN.
double numberOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? number : std::numeric_limits<double>::quiet_NaN();
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

// The fraction dropped; 0 for what is no finite number.
qint64 wholeNumber(double number)
{
    if (!std::isfinite(number))
        return 0;
    return static_cast<qint64>(std::trunc(number));
}

template <class T> const T& orEmpty(const std::shared_ptr<T>& part)
{
    static const T empty;
    return part ? *part : empty;
}

} // namespace

void SessionRecord::insert(const QString& key, const QVariant& value)
{
    for (auto& entry : _entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    _entries.append({key, value});
}

QVariant SessionRecord::value(const QString& key) const
{
    for (const auto& entry : _entries) {
        if (entry.first == key)
            return entry.second;
    }
    return {};
}

bool SessionRecord::contains(const QString& key) const
{
    for (const auto& entry : _entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

QStringList SessionRecord::keys() const
{
    QStringList result;
    result.reserve(_entries.size());
    for (const auto& entry : _entries)
        result << entry.first;
    return result;
}

FlashVarsProxy::FlashVarsProxy(SessionRecord record, StandaloneLocationSource standaloneLocation)
    : FlashVarsProxy(InfraModelProxiesNames::FLASH_VARS_PROXY, std::move(record), std::move(standaloneLocation))
{
}

FlashVarsProxy::FlashVarsProxy(QString proxyName, SessionRecord record, StandaloneLocationSource standaloneLocation)
    : Proxy(std::move(proxyName), std::move(record)),
      _windowId(QString::number(platform::runtime::scheduler().currentTimeMs())),
      _standaloneLocation(std::move(standaloneLocation))
{
}

SessionRecord FlashVarsProxy::sessionRecordFrom(const flashproxy::ConnectResultFDTO& answer, qint64 deviceNowMs)
{
    const UserWindowFDTO& user = orEmpty(answer.userWindow);
    const ClientAttributes& client = orEmpty(answer.clientAttributes);
    const InitInfo& init = orEmpty(answer.initInfo);

    // "en_US": the language before the first "_", the country up to the next one.
    const QStringList localeParts = user.locale.split(QLatin1Char('_'));
    const QString language = localeParts.value(0);
    const QString country = localeParts.value(1);

    SessionRecord r;
    r.insert(QStringLiteral("sessionSuffix"), user.sessionSuffix);
    r.insert(QStringLiteral("exhibitionPK"), user.exhibitionPK);
    r.insert(QStringLiteral("isSecureUrl"), flagText(client.secureUrl));
    r.insert(QStringLiteral("locationPK"), user.locationPK);
    r.insert(QStringLiteral("ticket"), user.ticket);
    r.insert(QStringLiteral("eventId"), init.seid);
    r.insert(QStringLiteral("role"), user.sessionRole);
    r.insert(QStringLiteral("language"), language);
    r.insert(QStringLiteral("country"), country);
    r.insert(QStringLiteral("timezoneId"), client.timezoneId);
    r.insert(QStringLiteral("userPK"), user.userPK);
    r.insert(QStringLiteral("flashChatServers"), client.flashChatServers);
    r.insert(QStringLiteral("fmsUrl"), client.fmsUrl);
    r.insert(QStringLiteral("kestrovaStaticURL"), init.staticContentUrl);
    r.insert(QStringLiteral("kestrovaDynamicURL"), init.dynamicContentUrl);
    r.insert(QStringLiteral("flash_library"), QStringLiteral(""));
    r.insert(QStringLiteral("pollingInterval"), client.pollingInterval);
    r.insert(QStringLiteral("applicationURL"), QStringLiteral(""));
    r.insert(QStringLiteral("eventPK"), user.eventPK);
    r.insert(QStringLiteral("venuePK"), user.venuePK);
    r.insert(QStringLiteral("rpcURL"), client.rpcURL);
    r.insert(QStringLiteral("pollingURL"), client.pollingURL);
    r.insert(QStringLiteral("locationType"), client.locationType);
    r.insert(QStringLiteral("nodeId"), client.nodeId);
    r.insert(QStringLiteral("isGuest"), flagText(client.guest));
    r.insert(QStringLiteral("isOrganizer"), flagText(client.organizer));
    r.insert(QStringLiteral("isServiceProvider"), flagText(client.serviceProvider));
    r.insert(QStringLiteral("isVenueOwner"), flagText(client.venueOwner));
    r.insert(QStringLiteral("applicationName"), client.applicationName);
    r.insert(QStringLiteral("noPassword"), client.noPassword);
    r.insert(QStringLiteral("clientServerTimeDelta"), static_cast<double>(deviceNowMs) - client.serverTime);
    return r;
}

const SessionRecord& FlashVarsProxy::record() const
{
    static const SessionRecord none;
    const auto* r = dataAs<SessionRecord>();
    return r ? *r : none;
}

QString FlashVarsProxy::text(const QString& key) const
{
    return record().value(key).toString();
}

double FlashVarsProxy::number(const QString& key) const
{
    return numberOf(record().value(key));
}

// Flags are stored as text; only the text "true" is true.
bool FlashVarsProxy::flag(const QString& key) const
{
    const QVariant value = record().value(key);
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1String("true");
}

double FlashVarsProxy::sessionSuffix() const { return number(QStringLiteral("sessionSuffix")); }
QString FlashVarsProxy::exhibitionPK() const { return text(QStringLiteral("exhibitionPK")); }
QString FlashVarsProxy::ticket() const { return text(QStringLiteral("ticket")); }
QString FlashVarsProxy::role() const { return text(QStringLiteral("role")); }
QString FlashVarsProxy::userPK() const { return text(QStringLiteral("userPK")); }
QString FlashVarsProxy::language() const { return text(QStringLiteral("language")); }
QString FlashVarsProxy::country() const { return text(QStringLiteral("country")); }
QString FlashVarsProxy::timezoneId() const { return text(QStringLiteral("timezoneId")); }
QString FlashVarsProxy::eventPK() const { return text(QStringLiteral("eventPK")); }
QString FlashVarsProxy::venuePK() const { return text(QStringLiteral("venuePK")); }
QString FlashVarsProxy::applicationName() const { return text(QStringLiteral("applicationName")); }
QString FlashVarsProxy::kestrovaStaticURL() const { return text(QStringLiteral("kestrovaStaticURL")); }
QString FlashVarsProxy::kestrovaDynamicURL() const { return text(QStringLiteral("kestrovaDynamicURL")); }
QString FlashVarsProxy::rpcUrl() const { return text(QStringLiteral("rpcURL")); }
QString FlashVarsProxy::pollingUrl() const { return text(QStringLiteral("pollingURL")); }
double FlashVarsProxy::eventId() const { return number(QStringLiteral("eventId")); }
qint64 FlashVarsProxy::pollingInterval() const { return wholeNumber(number(QStringLiteral("pollingInterval"))); }
QString FlashVarsProxy::initialLocationPK() const { return text(QStringLiteral("locationPK")); }
QString FlashVarsProxy::initialLocationType() const { return text(QStringLiteral("locationType")); }
double FlashVarsProxy::initialNodeId() const { return number(QStringLiteral("nodeId")); }

// "AreaPK(777,1,2144)": the first number in the parentheses.
double FlashVarsProxy::exhibitionId() const
{
    const QString key = initialLocationPK();
    const qsizetype open = key.indexOf(QLatin1Char('('));
    if (open < 0)
        return std::numeric_limits<double>::quiet_NaN();
    qsizetype end = key.indexOf(QLatin1Char(','), open + 1);
    if (end < 0)
        end = key.indexOf(QLatin1Char(')'), open + 1);
    if (end < 0)
        end = key.size();
    return numberOf(key.mid(open + 1, end - open - 1));
}

// "AreaPK(777,1,2144)": the third number in the parentheses.
qint64 FlashVarsProxy::locationId() const
{
    const QString key = initialLocationPK();
    const qsizetype open = key.indexOf(QLatin1Char('('));
    if (open < 0)
        return 0;
    const qsizetype close = key.indexOf(QLatin1Char(')'), open + 1);
    const QString inside = key.mid(open + 1, close < 0 ? -1 : close - open - 1);
    const QStringList pieces = inside.split(QLatin1Char(','));
    if (pieces.size() < 3)
        return 0;
    return wholeNumber(numberOf(pieces[2]));
}

bool FlashVarsProxy::isSecureUrl() const { return flag(QStringLiteral("isSecureUrl")); }
bool FlashVarsProxy::isGuest() const { return flag(QStringLiteral("isGuest")); }
bool FlashVarsProxy::isOrganizer() const { return flag(QStringLiteral("isOrganizer")); }
bool FlashVarsProxy::isServiceProvider() const { return flag(QStringLiteral("isServiceProvider")); }
bool FlashVarsProxy::isVenueOwner() const { return flag(QStringLiteral("isVenueOwner")); }
bool FlashVarsProxy::isRTMPS() const { return flag(QStringLiteral("isRTMPS")); }
double FlashVarsProxy::clientServerTimeDelta() const { return number(QStringLiteral("clientServerTimeDelta")); }

bool FlashVarsProxy::isStandaloneLocation() const
{
    return _standaloneLocation && _standaloneLocation();
}

QString FlashVarsProxy::windowId() const { return _windowId; }

} // namespace vx::infra
