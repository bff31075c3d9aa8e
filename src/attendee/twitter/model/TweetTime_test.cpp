/*
 * Checks the age texts against a table of creation times and clock values, each row run as its own
 * named test. Many rows sit on the edges of the units; others cover the two accepted forms and
 * text that can't be read.
 */
#include "attendee/twitter/model/Tweet.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vx::attendee::twitter {
namespace {

qint64 at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc()).toMSecsSinceEpoch();
}

struct AgeCase {
    const char* name;
    const char* createdAt;
    qint64 now;
    const char* age;
};

class TweetAges : public ::testing::TestWithParam<AgeCase> {};

TEST_P(TweetAges, ReadsBothFormsAsUtc)
{
    const AgeCase& c = GetParam();
    // An expected "" also matches the null QString that an unreadable time gives, as Qt compares
    // null and empty strings as equal.
    EXPECT_EQ(TweetTime::returnTweetAge(QString::fromLatin1(c.createdAt), c.now), QString::fromLatin1(c.age));
}

const char* const AUGUST = "Wed Aug 27 13:08:45 +0000 2008";

// Seven days to the second give the blank, one second less gives 6 days. A clock 8 min 45 s behind
// makes each part zero or negative, so no text comes. The row names become test names, so they
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, TweetAges,
    ::testing::Values(
        AgeCase{"hours", AUGUST, at(2008, 8, 27, 15, 10, 0), "2 hours ago"},
        AgeCase{"justUnderSevenDays", AUGUST, at(2008, 9, 3, 13, 8, 44), "6 days ago"},
        AgeCase{"sevenDaysIsABlank", AUGUST, at(2008, 9, 3, 13, 8, 45), " "},
        AgeCase{"oneDayIsPlural", AUGUST, at(2008, 8, 28, 13, 8, 45), "1 days ago"},
        AgeCase{"minutes", AUGUST, at(2008, 8, 27, 13, 10, 0), "1 minutes ago"},
        AgeCase{"secondsTruncated", AUGUST, at(2008, 8, 27, 13, 9, 44, 900), "59 seconds ago"},
        AgeCase{"underASecond", AUGUST, at(2008, 8, 27, 13, 8, 45, 999), ""},
        AgeCase{"clockBehind", AUGUST, at(2008, 8, 27, 13, 0, 0), ""},
        AgeCase{"offsetNotApplied", "Wed Aug 27 13:08:45 +0200 2008", at(2008, 8, 27, 15, 10, 0), "2 hours ago"},
        AgeCase{"isoForm", "2013-05-01T10:20:30Z", at(2013, 5, 1, 10, 25, 30), "5 minutes ago"},
        AgeCase{"lowerCaseMonth", "Wed aug 27 13:08:45 +0000 2008", at(2008, 8, 27, 15, 10, 0), ""},
        AgeCase{"twoTimesInOneText", "2013-05-01T10:20:30Z 2013-05-01T10:20:30Z", at(2013, 5, 1, 10, 25, 30), ""},
        AgeCase{"empty", "", at(2008, 8, 27, 15, 10, 0), ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::attendee::twitter
