#include "common/infra/view/TextLoggingTarget.h"

#include "testsupport/ScopedVirtualClock.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::logging::Log;

namespace {
struct TextLoggingTargetTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    QPlainTextEdit area;
    std::shared_ptr<TextLoggingTarget> target = std::make_shared<TextLoggingTarget>(&area);

    void SetUp() override { Log::addTarget(target); }
    void TearDown() override { Log::removeTarget(target); }

    // The text one logged line adds.
    QString lineOf(const QString& message)
    {
        vx::platform::logging::LogEvent event;
        event.level = vx::platform::logging::LogLevel::Info;
        event.category = QStringLiteral("com.kestrova.test.View");
        event.message = message;
        event.timeMs = clock.currentTimeMs();
        return target->format(event) + QLatin1Char('\n');
    }
};
} // namespace

// Lines of the client's packages are appended with time, level and category;
// other categories do not reach the area.
TEST_F(TextLoggingTargetTest, AppendsClientLinesWithTimeLevelAndCategory)
{
    Log::getLogger(QStringLiteral("com.kestrova.test.View")).info(QStringLiteral("hello {0}"), 1);
    Log::getLogger(QStringLiteral("platform.Other")).error(QStringLiteral("not mine"));
    EXPECT_EQ(area.toPlainText(), lineOf(QStringLiteral("hello 1")));
    EXPECT_TRUE(area.toPlainText().contains(QLatin1String("[INFO] com.kestrova.test.View hello 1")));
}

// The area is sliced only when it holds more than MAX_CHARS characters: then
// the marker, the old text from 25,000 up to 50,000, and the new line.
TEST_F(TextLoggingTargetTest, SlicesTextAboveMaxChars)
{
    struct Case {
        int length;
        bool sliced;
    };
    for (const Case c : {Case{50000, false}, Case{50001, true}, Case{80000, true}}) {
        QString old;
        old.reserve(c.length);
        for (int i = 0; i < c.length; ++i)
            old += QChar(QLatin1Char(char('a' + (i % 26))));
        for (int i = 999; i < c.length; i += 1000)
            old[i] = QLatin1Char('\n'); // several paragraphs, as logged text has
        area.setPlainText(old);

        Log::getLogger(QStringLiteral("com.kestrova.test.View")).info(QStringLiteral("next"));
        const QString expected = c.sliced ? TextLoggingTarget::SLICED_MARKER + '\n' + old.mid(25000, 25000)
                                                + lineOf(QStringLiteral("next"))
                                          : old + lineOf(QStringLiteral("next"));
        EXPECT_EQ(area.toPlainText(), expected) << c.length;
    }
}

// A target whose area is gone drops lines quietly.
TEST_F(TextLoggingTargetTest, IgnoresLinesAfterTheAreaIsGone)
{
    auto* other = new QPlainTextEdit;
    auto orphan = std::make_shared<TextLoggingTarget>(other);
    Log::addTarget(orphan);
    delete other;
    Log::getLogger(QStringLiteral("com.kestrova.test.View")).info(QStringLiteral("x"));
    Log::removeTarget(orphan);
    EXPECT_FALSE(area.toPlainText().isEmpty());
}
