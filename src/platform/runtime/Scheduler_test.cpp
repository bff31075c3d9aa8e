#include "platform/runtime/QtScheduler.h"
#include "platform/runtime/VirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

using namespace vx::platform::runtime;

// Timers and delays interleave by due time, ties by scheduling order.
TEST(VirtualClock, FiresInDueOrderThenSchedulingOrder)
{
    VirtualClock clock;
    QStringList fired;
    clock.singleShot(200, [&] { fired << "b"; });
    clock.singleShot(100, [&] { fired << "a"; });
    clock.singleShot(200, [&] { fired << "c"; });
    auto timer = clock.createTimer([&] { fired << "t"; });
    timer->start(150, false);

    clock.advance(199);
    EXPECT_EQ(fired, QStringList({"a", "t"}));
    clock.advance(1);
    EXPECT_EQ(fired, QStringList({"a", "t", "b", "c"}));
    EXPECT_FALSE(timer->isActive());
}

// A repeating timer fires once per interval, and sees the clock at its due time.
TEST(VirtualClock, RepeatingTimerFiresEveryInterval)
{
    VirtualClock clock(1000);
    QList<qint64> at;
    auto timer = clock.createTimer([&] { at << clock.currentTimeMs(); });
    timer->start(15000, true);
    clock.advance(45000);
    EXPECT_EQ(at, QList<qint64>({16000, 31000, 46000}));
    EXPECT_TRUE(timer->isActive());
    timer->stop();
    clock.advance(60000);
    EXPECT_EQ(at.size(), 3);
    EXPECT_EQ(clock.elapsed(), 105000);
}

// Restarting a timer counts its interval from the restart.
TEST(VirtualClock, RestartCountsFromNow)
{
    VirtualClock clock;
    int count = 0;
    auto timer = clock.createTimer([&] { ++count; });
    timer->start(100, false);
    clock.advance(90);
    timer->start(100, false);
    clock.advance(90);
    EXPECT_EQ(count, 0);
    clock.advance(10);
    EXPECT_EQ(count, 1);
}

// A timer destroyed in its own callback, and a guard that expired, cause no call.
TEST(VirtualClock, DestroyedTimersAndExpiredGuardsDoNotFire)
{
    VirtualClock clock;
    std::unique_ptr<Timer> timer;
    int count = 0;
    timer = clock.createTimer([&] { ++count; timer.reset(); });
    timer->start(10, true);
    clock.advance(100);
    EXPECT_EQ(count, 1);

    auto guard = std::make_shared<int>(0);
    clock.callLater([&] { ++count; }, guard);
    guard.reset();
    clock.runPending();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(clock.pendingCount(), 0);
}

// Callbacks that schedule within the advanced window run in the same advance.
TEST(VirtualClock, NestedSchedulingWithinWindow)
{
    VirtualClock clock;
    QStringList fired;
    clock.singleShot(10, [&] {
        fired << "outer";
        clock.singleShot(10, [&] { fired << "inner"; });
        clock.callLater([&] { fired << "next"; });
    });
    clock.advance(20);
    EXPECT_EQ(fired, QStringList({"outer", "next", "inner"}));
}

TEST(ScopedScheduler, InstallsAndRestores)
{
    Scheduler* before = &scheduler();
    {
        VirtualClock clock;
        ScopedScheduler scope(clock);
        EXPECT_EQ(&scheduler(), &clock);
    }
    EXPECT_EQ(&scheduler(), before);
}

// The Qt scheduler runs a delay on the event loop.
TEST(QtScheduler, SingleShotRunsOnEventLoop)
{
    QtScheduler qt;
    bool fired = false;
    qt.singleShot(5, [&] { fired = true; });
    EXPECT_FALSE(fired);
    EXPECT_TRUE(vx::test::spinUntil([&] { return fired; }));
}
