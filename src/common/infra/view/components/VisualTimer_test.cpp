#include "common/infra/view/components/VisualTimer.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

using namespace vx::infra;

namespace {

struct Timer {
    vx::test::ScopedVirtualClock clock;
    VisualTimer view;
    int completes = 0;
    qint64 completedAt = -1;

    explicit Timer(bool create = true)
    {
        view.resize(100, 100);
        view.addEventListener(VisualTimer::TIMER_COMPLETE, nullptr, [this](vx::platform::ui::Event&) {
            ++completes;
            completedAt = clock.elapsed();
        });
        if (create)
            view.initialize();
    }
    QString label() const { return view.timeLabel()->text(); }
    // The label and the share gone after each second.
    QString run(int seconds)
    {
        QStringList out{label()};
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1000);
            out << label() + "/" + QString::number(view.value(), 'f', 2);
        }
        return out.join(' ');
    }
};

} // namespace

// Totals and what each second shows, and when the completion comes.
TEST(VisualTimer, CountdownTable)
{
    struct Case {
        double total;
        int seconds;
        const char* shown;
        int completes;
        qint64 at;
    };
    const Case cases[] = {
        {3, 5, "3 2/0.33 1/0.67 0/1.00 0/1.00 0/1.00", 1, 4000},
        {10.5, 11, "10.5 9/0.10 8/0.20 7/0.30 6/0.40 5/0.50 4/0.60 3/0.70 2/0.80 1/0.90 0/1.00 0/1.00", 1, 11000},
        {1, 3, "1 0/1.00 0/1.00 0/1.00", 1, 2000},
        // No endless ticking for a total of nothing: it completes after the last second.
        {0, 3, "0 0/1.00 0/1.00 0/1.00", 1, 1000},
        {-5, 3, "0 0/1.00 0/1.00 0/1.00", 1, 1000},
    };
    for (const Case& c : cases) {
        Timer t;
        t.view.setTotalTime(c.total);
        EXPECT_EQ(t.run(c.seconds), QString(c.shown)) << c.total;
        EXPECT_EQ(t.completes, c.completes) << c.total;
        EXPECT_EQ(t.completedAt, c.at) << c.total;
        t.clock.advance(60000);
        EXPECT_EQ(t.completes, c.completes) << c.total;
        EXPECT_EQ(t.clock.pendingCount(), 0) << c.total;
    }
}

// Stopping during the count or in the last second freezes the view and nothing completes.
TEST(VisualTimer, StopFreezesAndCancelsTheCompletion)
{
    for (int stopAfter : {1500, 3500}) {
        Timer t;
        t.view.setTotalTime(3);
        t.clock.advance(stopAfter);
        const QString label = t.label();
        const double value = t.view.value();
        t.view.stop();
        t.clock.advance(10000);
        EXPECT_EQ(t.label(), label);
        EXPECT_EQ(t.view.value(), value);
        EXPECT_EQ(t.completes, 0) << stopAfter;
    }
    Timer idle;
    idle.view.stop();
    EXPECT_EQ(idle.completes, 0);
}

// A total set before creation starts once, at creation; a new total restarts.
TEST(VisualTimer, EarlyTotalAndRestart)
{
    Timer t(false);
    t.view.setTotalTime(2);
    t.clock.advance(5000);
    EXPECT_EQ(t.completes, 0);
    t.view.initialize();
    EXPECT_EQ(t.label(), "2");
    t.clock.advance(1500);
    t.view.setTotalTime(4);
    EXPECT_EQ(t.label(), "4");
    t.clock.advance(4000);
    EXPECT_EQ(t.completes, 0);
    t.clock.advance(1000);
    EXPECT_EQ(t.completes, 1);
    t.clock.advance(10000);
    EXPECT_EQ(t.completes, 1);
}

// The arc geometry: segments of at most 45 degrees ending on the circle,
// clockwise from twelve o'clock on a y-down screen.
TEST(VisualTimer, DrawTable)
{
    struct Case {
        double arc;
        int curves;
        QPointF end;
    };
    const Case cases[] = {
        {0, 0, {50, 0}},       {90, 2, {100, 50}}, {180, 4, {50, 100}},
        {270, 6, {0, 50}},     {400, 8, {50, 0}},  {30, 1, {75, 6.699}},
    };
    for (const Case& c : cases) {
        QPainterPath path;
        VisualTimer::draw(path, 50, 0, 50, c.arc, -90);
        // A move, then one curve per segment (stored as a cubic: three elements).
        EXPECT_EQ(path.elementCount(), 1 + 3 * c.curves) << c.arc;
        EXPECT_NEAR(path.currentPosition().x(), c.end.x(), 0.01) << c.arc;
        EXPECT_NEAR(path.currentPosition().y(), c.end.y(), 0.01) << c.arc;
        // Every segment ends on the circle around (50, 50).
        for (int i = 3; i < path.elementCount(); i += 3)
            EXPECT_NEAR(QLineF(QPointF(50, 50), QPointF(path.elementAt(i))).length(), 50, 0.01) << c.arc;
    }
    // The control point of a quarter's first segment lies at the segment's
    // middle angle, radius / cos(22.5 degrees) from the centre.
    QPainterPath quarter;
    VisualTimer::draw(quarter, 50, 0, 50, 90, -90);
    const QPointF start = quarter.elementAt(0);
    const QPointF control = start + (QPointF(quarter.elementAt(1)) - start) * 1.5;
    EXPECT_NEAR(QLineF(QPointF(50, 50), control).length(), 50 / std::cos(M_PI / 8), 0.01);
    EXPECT_NEAR(QLineF(QPointF(50, 50), control).angle(), 90 - 22.5, 0.01);
}
