#include "platform/logging/Log.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

using namespace vx::platform::logging;

namespace {
class CollectingTarget : public LineFormattingTarget {
public:
    QStringList lines;

protected:
    void internalLog(const QString& line, const LogEvent&) override { lines << line; }
};

struct LogFixture : ::testing::Test {
    std::shared_ptr<CollectingTarget> target = std::make_shared<CollectingTarget>();
    void TearDown() override { Log::removeTarget(target); }
};
} // namespace

// Placeholders are filled from the arguments, numbers and texts alike.
TEST_F(LogFixture, FillsPlaceholders)
{
    Log::addTarget(target);
    Log::getLogger("com.kestrova.a.B").info("{0} of {1} ({0})", 3, QString("five"));
    EXPECT_EQ(target->lines, QStringList({"3 of five (3)"}));
}

// Filters and threshold decide which lines reach a target.
TEST_F(LogFixture, FiltersByCategoryAndLevel)
{
    struct Case {
        QStringList filters;
        LogLevel threshold;
        const char* category;
        LogLevel level;
        bool accepted;
    };
    const Case cases[] = {
        {{"com.kestrova.*"}, LogLevel::All, "com.kestrova.x.Y", LogLevel::Debug, true},
        {{"com.kestrova.*"}, LogLevel::All, "com.kestrovax.Y", LogLevel::Debug, false},
        {{"com.kestrova.*"}, LogLevel::All, "mx.rpc.X", LogLevel::Error, false},
        {{"com.kestrova.x.Y"}, LogLevel::All, "com.kestrova.x.Y", LogLevel::Info, true},
        {{"com.kestrova.x.Y"}, LogLevel::All, "com.kestrova.x.YZ", LogLevel::Info, false},
        {{"*"}, LogLevel::Info, "any", LogLevel::Debug, false},
        {{"*"}, LogLevel::Info, "any", LogLevel::Warn, true},
        {{}, LogLevel::All, "any", LogLevel::Debug, true},
    };
    for (const Case& c : cases) {
        target->setFilters(c.filters);
        target->setLevel(c.threshold);
        LogEvent event{c.level, c.category, "m", 0};
        EXPECT_EQ(target->accepts(event), c.accepted) << c.category << " " << c.filters.join(',').toStdString();
    }
}

// Adding a target twice delivers each line once.
TEST_F(LogFixture, AddingTwiceDeliversOnce)
{
    Log::addTarget(target);
    Log::addTarget(target);
    Log::getLogger("c").warn("x");
    EXPECT_EQ(target->lines.size(), 1);
    Log::removeTarget(target);
    Log::getLogger("c").warn("y");
    EXPECT_EQ(target->lines.size(), 1);
}

// A formatted line holds time, level, category and message in that order.
TEST_F(LogFixture, FormatsTimeLevelCategoryMessage)
{
    vx::test::ScopedVirtualClock clock(0);
    target->includeTime = target->includeLevel = target->includeCategory = true;
    Log::addTarget(target);
    clock.advance(3723004);
    Log::getLogger("com.kestrova.A").error("boom");
    ASSERT_EQ(target->lines.size(), 1);
    EXPECT_TRUE(target->lines[0].endsWith(":02:03.004 [ERROR] com.kestrova.A boom")) << target->lines[0].toStdString();
}

TEST(Log, IllegalCharacters)
{
    EXPECT_FALSE(Log::hasIllegalCharacters("com.kestrova.*"));
    EXPECT_TRUE(Log::hasIllegalCharacters("com/kestrova"));
    EXPECT_TRUE(Log::hasIllegalCharacters("a,b"));
}

// A line stays within its bound whatever its arguments hold, and an argument
// that looks like a placeholder is taken as it is, not filled again.
TEST_F(LogFixture, LinesAreBoundedAndFilledOnce)
{
    Log::addTarget(target);
    const QString huge(Log::MAX_MESSAGE_CHARS * 4, QLatin1Char('x'));
    const QString echoes = QStringLiteral("{1}").repeated(1000);
    const auto logger = Log::getLogger("c");
    logger.warn("answer {0} end", huge);
    logger.warn("{0}|{1}", echoes, QString(1000, QLatin1Char('y')));
    ASSERT_EQ(target->lines.size(), 2);
    EXPECT_EQ(target->lines[0].size(), Log::MAX_MESSAGE_CHARS);
    EXPECT_TRUE(target->lines[0].startsWith("answer xxx"));
    EXPECT_TRUE(target->lines[0].endsWith("...(cut)"));
    EXPECT_EQ(target->lines[1], echoes + '|' + QString(1000, QLatin1Char('y')));
}
