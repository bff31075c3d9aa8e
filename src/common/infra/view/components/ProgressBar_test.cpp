/*
 * Checks a progress bar on a virtual clock: numbers go in through setters or events, and widths
 * are read back from the parts its skin draws. The standard skin draws a frame late, so a width
 * counts once the pending work has run, which the fixture's barWidth() sees to before it reads.
 * The tests go from clamping and scaling to the timing of the two skins and the change of event
 * source.
 */
#include "common/infra/view/components/ProgressBar.h"
#include "common/infra/view/components/ProgressBarSkin.h"

#include "testsupport/ScopedVirtualClock.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vx::infra;

namespace {

struct Bar {
    // Declared before the bar, so the virtual clock is in place when the bar is built and is still
    // there when it is destroyed.
    vx::test::ScopedVirtualClock clock;
    ProgressBar bar;

    explicit Bar(bool alternative = false)
    {
        if (alternative)
            bar.setSkinClass(vx::platform::ui::SkinClass::of<ProgressBarAlternativeSkin>());
        bar.resize(400, 20);
        bar.initialize();
        clock.runPending();
    }
    ProgressBarSkin* skin() { return qobject_cast<ProgressBarSkin*>(bar.skin()); }
    int barWidth()
    {
        clock.runPending();
        return skin()->bar()->width();
    }
};

} // namespace

// Values, maxima and the lengths drawn for them.
TEST(ProgressBar, ValuesTable)
{
    const double nan = std::nan("");
    struct Case {
        const char* name;
        double maximum;
        double value;
        double limited;
        double shownValue;
        double bindableMax;
        int barWidth;
        int limitedWidth;
    };
    const Case cases[] = {
        {"half", 1, 0.5, 0, 0.5, 1, 200, 0},
        {"above the maximum shows full", 10, 15, 0, 10, 10, 400, 0},
        {"negative shows empty", 10, -3, 0, 0, 10, 0, 0},
        {"a maximum that is no number counts as 1", nan, 0.25, 0.5, 0.25, 1, 100, 200},
        {"limited bar on the same scale", 200, 50, 150, 50, 200, 100, 300},
        {"limited beyond the end is the whole track", 100, 10, 500, 10, 100, 40, 400},
        {"a maximum of 0 shows nothing", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Bar b;
        b.bar.setMaximum(c.maximum);
        b.bar.setValue(c.value);
        b.bar.setMaxLimited(c.limited);
        EXPECT_EQ(b.bar.value(), c.shownValue) << c.name;
        EXPECT_EQ(b.bar.bindableMax(), c.bindableMax) << c.name;
        EXPECT_EQ(b.barWidth(), c.barWidth) << c.name;
        // Read without running the clock again, as barWidth() above has already let the redraw
        // happen. A limit of 150 out of 200 gives 400 * 150 / 200 = 300.
        EXPECT_EQ(b.bar.limitedBar()->width(), c.limitedWidth) << c.name;
        EXPECT_EQ(b.skin()->track()->width(), 400) << c.name;
    }
}

// setProgress applies value and maximum together, whatever came before.
TEST(ProgressBar, SetProgressIgnoresThePreviousMaximum)
{
    Bar b;
    b.bar.setMaximum(10);
    b.bar.setValue(10);
    // Held to the old maximum of 10 the value would stop at 10; with its own maximum it stays 50,
    // drawn as 400 * 50 / 200 = 100.
    b.bar.setProgress(50, 200);
    EXPECT_EQ(b.bar.value(), 50);
    EXPECT_EQ(b.barWidth(), 100);
}

// The standard skin redraws on the next frame, the alternative one at once.
TEST(ProgressBar, SkinsRedrawLaterOrAtOnce)
{
    Bar standard;
    standard.bar.setValue(1);
    // Taken straight from the skin, since barWidth() would run the clock and hide the delay.
    EXPECT_EQ(standard.skin()->bar()->width(), 0);
    standard.clock.runPending();
    EXPECT_EQ(standard.skin()->bar()->width(), 400);

    Bar alternative(true);
    alternative.bar.setValue(1);
    EXPECT_EQ(alternative.skin()->bar()->width(), 400);
}

// The bar follows its event source's progress, and only the current one's.
TEST(ProgressBar, EventSourceDrivesTheBar)
{
    Bar b;
    vx::platform::ui::Component first;
    vx::platform::ui::Component second;
    b.bar.setEventSource(&first);
    // Naming the same source twice must leave the bar listening to it.
    b.bar.setEventSource(&first);
    ProgressEvent quarter(25, 100);
    first.dispatchEvent(quarter);
    EXPECT_EQ(b.bar.value(), 25);
    EXPECT_EQ(b.bar.maximum(), 100);

    b.bar.setEventSource(&second);
    ProgressEvent old(90, 100);
    first.dispatchEvent(old);
    EXPECT_EQ(b.bar.value(), 25);
    ProgressEvent fresh(3, 4);
    second.dispatchEvent(fresh);
    EXPECT_EQ(b.bar.value(), 3);
    EXPECT_EQ(b.barWidth(), 300);

    b.bar.setEventSource(nullptr);
    second.dispatchEvent(old);
    EXPECT_EQ(b.bar.value(), 3);
}
