#include "player/Utils/BWCalculator.h"

#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::player {
namespace {

struct Watch {
    vx::test::ScopedVirtualClock clock;
    BWCalculator bw;
    QList<std::pair<QString, double>> results;

    Watch()
    {
        bw.addEventListener(QString::fromLatin1(BWDetectionEvent::FPS_RESULT), nullptr, [this](platform::ui::Event& e) {
            auto& r = static_cast<BWDetectionEvent&>(e);
            results.append({r.bwResult, r.fpsResult});
        });
        bw.startCheck();
    }
    void buffer(qint64 ms, qint64 thenMs = 0)
    {
        bw.reportBufferStart();
        clock.advance(ms);
        bw.reportBufferEnd();
        clock.advance(thenMs);
    }
};

// Each 16-second buffering steps the recommendation down one step, and the
// list starts empty again after a result.
TEST(BWCalculatorTest, StepsTheFrameRateDownOneStepPerLongBuffering)
{
    Watch w;
    w.buffer(16'000);
    ASSERT_EQ(w.results.size(), 1);
    EXPECT_EQ(w.results[0].first, QStringLiteral("15 FPS"));
    EXPECT_EQ(w.results[0].second, 15);
    w.buffer(16'000);
    w.buffer(16'000);
    w.buffer(16'000);
    ASSERT_EQ(w.results.size(), 4);
    EXPECT_EQ(w.results[1].second, 10);
    EXPECT_EQ(w.results[2].second, 0);
    EXPECT_EQ(w.results[3].first, QStringLiteral("0 FPS"));
}

// The sum must exceed 15 s within the last minute.
TEST(BWCalculatorTest, CountsOnlyMoreThanFifteenSecondsWithinAMinute)
{
    {
        Watch w;
        w.buffer(7'500, 1'000);
        w.buffer(7'500);
        EXPECT_TRUE(w.results.isEmpty());
        w.buffer(1);
        EXPECT_EQ(w.results.size(), 1);
    }
    {
        Watch w;
        w.buffer(8'000, 53'000); // the second begins 61 s after the first
        w.buffer(8'000);
        EXPECT_TRUE(w.results.isEmpty());
    }
    {
        // Stopped, nothing is counted; started again, the step stays.
        Watch w;
        w.buffer(16'000);
        w.bw.stopCheck();
        w.buffer(16'000);
        EXPECT_EQ(w.results.size(), 1);
        w.bw.startCheck();
        w.buffer(16'000);
        ASSERT_EQ(w.results.size(), 2);
        EXPECT_EQ(w.results[1].second, 10);
    }
}

} // namespace
} // namespace vx::player
