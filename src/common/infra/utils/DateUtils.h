#pragma once

#include <QDateTime>
#include <QString>

namespace vx::infra {

// Clock and duration texts.
class DateUtils {
public:
    DateUtils() = delete;

    static constexpr double MILLISECONDS_IN_HOUR = 3600000;
    // MM month, MMM month name, DD day, YYYY year, JJ hour 00-23, NN minutes,
    // SS seconds, QQQ milliseconds.
    static inline const QString DATE_WITH_SECONDS_FORMAT = QStringLiteral("MM/DD/YYYY JJ:NN:SS");
    static inline const QString WORDS_DATE_NO_SECONDS_FORMAT = QStringLiteral("MMM DD, YYYY JJ:NN");
    static inline const QString TIME_WITH_MILLISECONDS_FORMAT = QStringLiteral("JJ:NN:SS.QQQ");

    // Durations; negative ones count as 0.
    static QString formatTimeNoHours(double ms); // 'NN:SS', whole hours dropped
    static QString formatTime(double ms); // 'JJ:NN:SS', hours wrap at 24
    static QString formatTimeIncludingMilliseconds(double ms); // 'JJ:NN:SS.QQQ'
    // The clock time of an instant (ms since the epoch) in the device's zone.
    static QString formatTimeLocal(double ms);
    // The inverse of formatTimeIncludingMilliseconds; 0 for any other shape.
    static double timeStringToMilliseconds(const QString& text);

    // Moves the instant by the device's offset from UTC in effect now (not at
    // that date): localToUTC turns a local wall-clock reading into the same
    // reading in UTC; utcToLocal undoes it.
    static QDateTime localToUTC(const QDateTime& date);
    static QDateTime utcToLocal(const QDateTime& date);

    // In the device's zone; empty for an invalid date.
    static QString toFormattedDate(const QDateTime& date);
    static QString toWordsFormattedDateNoSeconds(const QDateTime& date);
    // Reads ISO 8601, RFC 2822 and this class's own forms; invalid otherwise.
    static QDateTime createDate(const QString& text);
};

} // namespace vx::infra
