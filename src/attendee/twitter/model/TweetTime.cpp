/*
 * Makes a tweet's markup on first demand and turns a creation time into a short age text. The age
 * goes from text to a UTC date by one of two patterns, then to the distance from the caller's
 * clock, then to its largest whole unit. Unreadable text ends as an empty string, with no error
 * raised.
 */
#include "attendee/twitter/model/Tweet.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

namespace vx::attendee::twitter {

namespace {

// The one match of the pattern in the text, or none when it has none or more.
QRegularExpressionMatch onlyMatch(const QRegularExpression& pattern, const QString& text)
{
    auto it = pattern.globalMatch(text);
    if (!it.hasNext())
        return {};
    const auto first = it.next();
    return it.hasNext() ? QRegularExpressionMatch() : first;
}

// The patterns are not anchored, so other text around a single time is passed over; two times of
// the same form count as none.
QDateTime readUtc(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral("(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})Z"));
    static const QRegularExpression twitter(QStringLiteral(
        "[A-Za-z]{3} ([A-Za-z]{3}) (\\d{2}) (\\d{2}):(\\d{2}):(\\d{2}) \\+\\d{4} (\\d{4})"));
    static const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (const auto m = onlyMatch(iso, text); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        hour = m.captured(4).toInt();
        minute = m.captured(5).toInt();
        second = m.captured(6).toInt();
    } else if (const auto t = onlyMatch(twitter, text); t.hasMatch()) {
        // indexOf gives -1 for a name not in the list, so 0 here means unknown. The lookup is
        // case-sensitive, so "aug" is refused.
        month = int(months.indexOf(t.captured(1))) + 1;
        if (month == 0)
            return {};
        day = t.captured(2).toInt();
        hour = t.captured(3).toInt();
        minute = t.captured(4).toInt();
        second = t.captured(5).toInt();
        year = t.captured(6).toInt();
    } else {
        return {};
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // The patterns check digits only: February 31 or hour 25 gets this far and is refused here.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace

const QString& Tweet::markup()
{
    if (title.isEmpty() && linker && *linker) {
        title = (*linker)(content);
        // Lets go of this tweet's share of the linker, so content that links to an empty text is
        // not linked again on the next call.
        linker.reset();
    }
    return title;
}

QString TweetTime::returnTweetAge(const QString& createdAt, qint64 nowMs)
{
    const QDateTime created = readUtc(createdAt);
    if (!created.isValid())
        return {};
    // A creation time after nowMs makes this negative; division truncates toward zero, so no part
    // is above 0 and the result is empty.
    qint64 rest = nowMs - created.toMSecsSinceEpoch();
    const qint64 days = rest / 86400000;
    rest %= 86400000;
    const qint64 hours = rest / 3600000;
    rest %= 3600000;
    const qint64 minutes = rest / 60000;
    rest %= 60000;
    const qint64 seconds = rest / 1000;
    if (days > 6)
        return QStringLiteral(" ");
    if (days > 0)
        return QString::number(days) + QStringLiteral(" days ago");
    if (hours > 0)
        return QString::number(hours) + QStringLiteral(" hours ago");
    if (minutes > 0)
        return QString::number(minutes) + QStringLiteral(" minutes ago");
    if (seconds > 0)
        return QString::number(seconds) + QStringLiteral(" seconds ago");
    return {};
}

} // namespace vx::attendee::twitter
