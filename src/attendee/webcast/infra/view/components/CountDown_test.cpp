/*
 * Drives the countdown view on a virtual clock, so seconds pass only when a test advances them and
 * every expectation falls on a known tick. The usual path is setCountDown() with a fresh start
 * text, an advance, then a look at which element shows, what the clock reads, whether the ticker
 * still runs and how many STARTING_COUNTDOWN events were raised. Start texts have to differ
 * between calls, because a repeated one is ignored.
 */
#include "attendee/webcast/infra/view/components/CountDown.h"

#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using vx::platform::runtime::RunningDevice;

namespace {

struct CountDownTest : ::testing::Test {
    // Declared before the view, so it is in place when the view is built and outlives it: members
    // are destroyed in reverse order.
    vx::test::ScopedVirtualClock clock;
    CountDown view;
    int raised = 0;

    void SetUp() override
    {
        RunningDevice::setIsPhone(false);
        view.initialize();
        view.addEventListener(CountDown::STARTING_COUNTDOWN, &view, [this](vx::platform::ui::Event&) { ++raised; });
    }

    // Which of the three elements shows.
    QString shown() const
    {
        // All visible elements are joined, so two showing at once give "willBegin+counting" and
        // fail the comparison. isHidden() is asked rather than isVisible(), because the view
        // itself is never shown here.
        QStringList parts;
        if (!view.willBeginLabel()->isHidden())
            parts << QStringLiteral("willBegin");
        if (!view.countingGroup()->isHidden())
            parts << QStringLiteral("counting");
        if (!view.aboutToBeginLabel()->isHidden())
            parts << QStringLiteral("aboutToBegin");
        return parts.join(u'+');
    }
};

// The first tick of a start time, element by element.
TEST_F(CountDownTest, FirstTickShowsTheElementOfTheRemainingTime)
{
    struct Case {
        double timeToStart;
        const char* shown;
        const char* clock;
        bool raised;
        bool ticking;
    };
    // Every time loses 1000 ms on the first tick before it is judged. 901000 becomes 900000, which
    // is not above the limit, so the clock shows 15:00; 901001 becomes 900001 and still gets the
    // message. Part seconds are dropped: 900500 leaves 899500, read as 14:59.
    const Case cases[] = {
        {1000, "aboutToBegin", "00:00", false, false},
        {901000, "counting", "15:00", true, true},
        {901001, "willBegin", "15:00", false, true},
        {900500, "counting", "14:59", true, true},
        {61500, "counting", "01:00", true, true},
        {-5000, "aboutToBegin", "00:00", false, false},
        {3600000, "willBegin", "59:59", false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeToStart);
        const int before = raised;
        view.setCountDown(QStringLiteral("start %1").arg(++n), c.timeToStart);
        ASSERT_TRUE(view.isTicking());
        clock.advance(1000);
        EXPECT_EQ(shown(), QLatin1String(c.shown));
        // The clock is hidden behind the will-begin message, so its text is compared only for the
        // other elements.
        if (QLatin1String(c.shown) != QLatin1String("willBegin")) {
            EXPECT_EQ(view.clockText(), QLatin1String(c.clock));
        }
        EXPECT_EQ(raised - before, c.raised ? 1 : 0);
        EXPECT_EQ(view.isTicking(), c.ticking);
        // A negative time ends the ticker on its next tick, so the following case starts a new one
        // and gets its first tick a full second later.
        view.setCountDown(QStringLiteral("stop %1").arg(n), -1);
        clock.advance(1000);
    }
}

// Counting down to the start, the clock reads every second and the ticker ends at 0.
TEST_F(CountDownTest, CountsDownToZeroAndStops)
{
    view.setCountDown(QStringLiteral("10:00 UTC"), 3000);
    clock.advance(1000);
    EXPECT_EQ(view.clockText(), QLatin1String("00:02"));
    clock.advance(1000);
    EXPECT_EQ(view.clockText(), QLatin1String("00:01"));
    EXPECT_EQ(shown(), QLatin1String("counting"));
    clock.advance(1000);
    EXPECT_EQ(shown(), QLatin1String("aboutToBegin"));
    EXPECT_FALSE(view.isTicking());
    // The ticks that left 2000 and 1000 ms raised the event; the one that reached 0 did not.
    EXPECT_EQ(raised, 2);
    clock.advance(10000);
    EXPECT_EQ(view.remainingTime(), 0);
}

// Only a new start text counts: the same text with another time changes nothing.
TEST_F(CountDownTest, SameStartTextIsIgnoredAndANewOneRestarts)
{
    view.setCountDown(QString(), 5000);
    EXPECT_FALSE(view.isTicking()) << "no start text while none is stored";

    view.setCountDown(QStringLiteral("10:00"), 600000);
    clock.advance(1000);
    view.setCountDown(QStringLiteral("10:00"), 5000);
    clock.advance(1000);
    // Two ticks off the first time, 600000 - 2000: the 5000 given with the same text was dropped.
    EXPECT_EQ(view.remainingTime(), 598000);

    view.setCountDown(QStringLiteral("10:30"), 120000);
    clock.advance(1000);
    EXPECT_EQ(view.remainingTime(), 119000);
    EXPECT_EQ(view.clockText(), QLatin1String("01:59"));
}

// A running ticker keeps its rhythm: the new time counts from its next tick.
TEST_F(CountDownTest, ARunningTickerKeepsItsRhythm)
{
    view.setCountDown(QStringLiteral("a"), 600000);
    clock.advance(1500);
    view.setCountDown(QStringLiteral("b"), 10000);
    // The ticker started at 0 and ticks at 1000 and 2000. The new time arrives at 1500, so it
    // loses its first second after only 500 ms, and the next tick is not due until 3000, one
    // millisecond beyond the last advance.
    clock.advance(500);
    EXPECT_EQ(view.remainingTime(), 9000);
    clock.advance(999);
    EXPECT_EQ(view.remainingTime(), 9000);
}

// A rescheduled webcast restarts a ticker that has stopped.
TEST_F(CountDownTest, ANewStartTextRestartsAStoppedTicker)
{
    view.setCountDown(QStringLiteral("a"), 1000);
    clock.advance(1000);
    ASSERT_FALSE(view.isTicking());
    view.setCountDown(QStringLiteral("b"), 5000);
    clock.advance(1000);
    EXPECT_EQ(shown(), QLatin1String("counting"));
    EXPECT_EQ(view.clockText(), QLatin1String("00:04"));
}

// The moderated chat room words the texts its own way, and the webcast state words them back.
TEST_F(CountDownTest, ModeratedChatStateRewordsTheTexts)
{
    const QString webcastText = view.countLabel()->text();
    view.setIsModeratedChat(true);
    EXPECT_EQ(view.currentState(), CountDown::MODERATED_CHAT_STATE);
    EXPECT_NE(view.countLabel()->text(), webcastText);
    EXPECT_TRUE(view.aboutToBeginLabel()->text().contains(QLatin1String("chat")));
    view.setIsModeratedChat(false);
    EXPECT_EQ(view.countLabel()->text(), webcastText);
}

// The ticker goes with the view.
TEST(CountDownLifetime, DestroyedViewStopsTicking)
{
    // The clock lives outside the inner block, so it can still be asked for pending timers once
    // the view is gone.
    vx::test::ScopedVirtualClock clock;
    {
        CountDown view;
        view.setCountDown(QStringLiteral("a"), 600000);
    }
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(5000);
}

} // namespace
