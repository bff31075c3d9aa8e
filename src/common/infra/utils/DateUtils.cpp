#include "common/infra/utils/DateUtils.h"

#include "platform/runtime/Scheduler.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace vx::infra {

namespace {

// Below 10 gets a leading "0"; NaN is written "00".
QString twoDigits(double value)
{
    if (std::isnan(value))
        return QStringLiteral("00");
    return QString::number(value, 'f', 0).rightJustified(2, QLatin1Char('0'));
}

double wholeUnits(double ms, double unitMs, double wrap)
{
    return std::fmod(std::floor(ms / unitMs), wrap);
}

double notNegative(double ms)
{
    return ms < 0 ? 0 : ms;
}

// The formats of the constants, in Qt's letters; month names in English.
const QString qtDateWithSeconds = QStringLiteral("MM/dd/yyyy HH:mm:ss");
const QString qtWordsDateNoSeconds = QStringLiteral("MMM dd, yyyy HH:mm");

// Minutes to add to the device's wall clock to reach UTC, now (by the
// scheduler's clock, so that tests choose the moment).
int currentTimezoneOffsetMinutes()
{
    const qint64 now = vx::platform::runtime::scheduler().currentTimeMs();
    return -QDateTime::fromMSecsSinceEpoch(now, QTimeZone::systemTimeZone()).offsetFromUtc() / 60;
}

} // namespace

QString DateUtils::formatTimeNoHours(double ms)
{
    ms = notNegative(ms);
    return twoDigits(wholeUnits(ms, 60000, 60)) + QLatin1Char(':') + twoDigits(wholeUnits(ms, 1000, 60));
}

QString DateUtils::formatTime(double ms)
{
    ms = notNegative(ms);
    return twoDigits(wholeUnits(ms, MILLISECONDS_IN_HOUR, 24)) + QLatin1Char(':') + formatTimeNoHours(ms);
}

QString DateUtils::formatTimeIncludingMilliseconds(double ms)
{
    ms = notNegative(ms);
    const double millis = std::isnan(ms) ? 0 : std::fmod(std::floor(ms), 1000);
    return formatTime(ms) + QLatin1Char('.') + QString::number(millis, 'f', 0).rightJustified(3, QLatin1Char('0'));
}

QString DateUtils::formatTimeLocal(double ms)
{
    ms = notNegative(ms);
    if (std::isnan(ms))
        return QStringLiteral("00:00:00");
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), QTimeZone::systemTimeZone());
    return local.toString(QStringLiteral("HH:mm:ss"));
}

double DateUtils::timeStringToMilliseconds(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(':'));
    if (pieces.size() != 3)
        return 0;
    const QStringList secondsAndMillis = pieces.at(2).split(QLatin1Char('.'));
    if (secondsAndMillis.size() != 2)
        return 0;
    const QStringList numbers{pieces.at(0), pieces.at(1), secondsAndMillis.at(0), secondsAndMillis.at(1)};
    const double scale[] = {MILLISECONDS_IN_HOUR, 60000, 1000, 1};
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const double value = numbers.at(i).toDouble(&ok);
        if (!ok)
            return 0;
        total += value * scale[i];
    }
    return total;
}

QDateTime DateUtils::localToUTC(const QDateTime& date)
{
    return date.addMSecs(qint64(currentTimezoneOffsetMinutes()) * 60000);
}

QDateTime DateUtils::utcToLocal(const QDateTime& date)
{
    return date.addMSecs(-qint64(currentTimezoneOffsetMinutes()) * 60000);
}

QString DateUtils::toFormattedDate(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    return QLocale::c().toString(date.toLocalTime(), qtDateWithSeconds);
}

QString DateUtils::toWordsFormattedDateNoSeconds(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    return QLocale::c().toString(date.toLocalTime(), qtWordsDateNoSeconds);
}

QDateTime DateUtils::createDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const Qt::DateFormat format : {Qt::ISODateWithMs, Qt::RFC2822Date, Qt::TextDate}) {
        const QDateTime date = QDateTime::fromString(trimmed, format);
        if (date.isValid())
            return date;
    }
    for (const QString& format : {qtDateWithSeconds, qtWordsDateNoSeconds, QStringLiteral("MM/dd/yyyy")}) {
        const QDateTime date = QLocale::c().toDateTime(trimmed, format);
        if (date.isValid())
            return date;
    }
    return {};
}

} // namespace vx::infra
