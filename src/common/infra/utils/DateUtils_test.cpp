#include "common/infra/utils/DateUtils.h"

#include "testsupport/ScopedVirtualClock.h"

#include <QTimeZone>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>

using vx::infra::DateUtils;

namespace {

// Runs a test in a chosen device time zone, whatever the machine's.
class DeviceTimeZone : public ::testing::Test {
protected:
    void useZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }
    void TearDown() override
    {
        if (_hadZone)
            qputenv("TZ", _savedZone);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool _hadZone = qEnvironmentVariableIsSet("TZ");
    QByteArray _savedZone = qgetenv("TZ");
};

qint64 utcMs(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc()).toMSecsSinceEpoch();
}

} // namespace

// Durations print their parts in two digits; negatives count as 0, whole
// hours drop out of the short form and days out of the long one.
TEST(DateUtils, FormatsDurations)
{
    EXPECT_EQ(DateUtils::formatTimeNoHours(-5), "00:00");
    EXPECT_EQ(DateUtils::formatTimeNoHours(3661000), "01:01");
    EXPECT_EQ(DateUtils::formatTimeNoHours(std::nan("")), "00:00");
    EXPECT_EQ(DateUtils::formatTime(59999), "00:00:59");
    EXPECT_EQ(DateUtils::formatTime(25 * DateUtils::MILLISECONDS_IN_HOUR), "01:00:00");
    EXPECT_EQ(DateUtils::formatTimeIncludingMilliseconds(3723004), "01:02:03.004");
    EXPECT_EQ(DateUtils::formatTimeIncludingMilliseconds(-1), "00:00:00.000");
}

// Time texts with three pieces and one point read back; other shapes give 0.
TEST(DateUtils, TimeStringToMilliseconds)
{
    const std::pair<const char*, double> cases[] = {
        {"01:02:03.004", 3723004}, {"00:00:01.5", 1005},  {"01:02:03", 0},   {"01:02", 0},
        {"01:02:03.4.5", 0},       {"aa:02:03.004", 0},   {"", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateUtils::timeStringToMilliseconds(text), expected) << text;
    EXPECT_EQ(DateUtils::timeStringToMilliseconds(DateUtils::formatTimeIncludingMilliseconds(45296789)), 45296789);
}

// The clock time of an instant is read in the device's zone.
TEST_F(DeviceTimeZone, FormatTimeLocalUsesTheDeviceZone)
{
    useZone("Asia/Kolkata");
    EXPECT_EQ(DateUtils::formatTimeLocal(utcMs(2014, 3, 7, 9, 5) + 2000), "14:35:02");
    EXPECT_EQ(DateUtils::formatTimeLocal(-10), "05:30:00");
}

// The move between local and UTC readings uses the offset in force now, even
// for a date on the other side of a daylight-saving change.
TEST_F(DeviceTimeZone, LocalToUtcUsesTheOffsetInForceNow)
{
    useZone("Europe/Berlin");
    vx::test::ScopedVirtualClock summer(utcMs(2014, 7, 1, 12, 0));
    const QDateTime winter = QDateTime::fromMSecsSinceEpoch(utcMs(2014, 1, 10, 10, 0), QTimeZone::utc());
    EXPECT_EQ(DateUtils::localToUTC(winter).toMSecsSinceEpoch(), utcMs(2014, 1, 10, 8, 0));
    EXPECT_EQ(DateUtils::utcToLocal(winter).toMSecsSinceEpoch(), utcMs(2014, 1, 10, 12, 0));
    EXPECT_EQ(DateUtils::utcToLocal(DateUtils::localToUTC(winter)), winter);
}

// Dates print in the device's zone with English month names.
TEST_F(DeviceTimeZone, FormatsDatesInTheDeviceZone)
{
    useZone("Asia/Kolkata");
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(utcMs(2014, 3, 7, 3, 35) + 2000, QTimeZone::utc());
    EXPECT_EQ(DateUtils::toFormattedDate(date), "03/07/2014 09:05:02");
    EXPECT_EQ(DateUtils::toWordsFormattedDateNoSeconds(date), "Mar 07, 2014 09:05");
    EXPECT_EQ(DateUtils::toFormattedDate(QDateTime()), "");
}

// Dates are read from the usual exchange forms and this class's own; other
// texts give an invalid date.
TEST_F(DeviceTimeZone, CreateDateReadsKnownForms)
{
    useZone("Asia/Kolkata");
    EXPECT_EQ(DateUtils::createDate("2014-03-07T03:35:02Z").toMSecsSinceEpoch(), utcMs(2014, 3, 7, 3, 35) + 2000);
    EXPECT_EQ(DateUtils::createDate("03/07/2014 09:05:02").toMSecsSinceEpoch(), utcMs(2014, 3, 7, 3, 35) + 2000);
    EXPECT_EQ(DateUtils::createDate("Fri, 07 Mar 2014 03:35:02 +0000").toMSecsSinceEpoch(),
              utcMs(2014, 3, 7, 3, 35) + 2000);
    EXPECT_FALSE(DateUtils::createDate("soon").isValid());
}
