#include "common/infra/view/components/StatusAlertsStrip.h"

#include "platform/ui/Label.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vx::infra;

namespace {

// What the strip shows: "hidden", "paused" or "share" (icon and two labels).
QString shown(const StatusAlertsStrip& strip)
{
    if (strip.isHidden())
        return "hidden";
    const bool paused = !strip.pausedLabel()->isHidden();
    const bool share = !strip.desktopShareIcon()->isHidden() && !strip.desktopShareLabel()->isHidden()
        && !strip.desktopShareHintLabel()->isHidden();
    if (paused == share)
        return "mixed";
    return paused ? "paused" : "share";
}

} // namespace

// Sequences of flag writes and what the strip shows after each.
TEST(StatusAlertsStrip, FlagSequencesTable)
{
    struct Step {
        char flag; // 'p' paused, 'd' desktop sharing
        bool value;
        const char* shown;
    };
    struct Case {
        const char* name;
        QList<Step> steps;
    };
    const QList<Case> cases = {
        {"sharing on a new strip shows the sharing content", {{'d', true, "share"}}},
        {"pause wins, then sharing shows again, then hides",
         {{'p', true, "paused"}, {'d', true, "paused"}, {'p', false, "share"}, {'d', false, "hidden"}}},
        {"unpausing without sharing hides", {{'p', true, "paused"}, {'p', false, "hidden"}}},
        {"false on a new strip stays hidden", {{'p', false, "hidden"}, {'d', false, "hidden"}}},
    };
    for (const Case& c : cases) {
        StatusAlertsStrip strip;
        EXPECT_EQ(shown(strip), "hidden");
        EXPECT_EQ(strip.currentState(), StatusAlertsStrip::DESKTOPSHARE_STATE);
        for (const Step& s : c.steps) {
            if (s.flag == 'p')
                strip.setIsPaused(s.value);
            else
                strip.setIsDesktopSharing(s.value);
            EXPECT_EQ(shown(strip), QString(s.shown)) << c.name;
        }
    }
}

// A caller's own visibility holds until the next flag write.
TEST(StatusAlertsStrip, DirectVisibilityHoldsUntilTheNextWrite)
{
    StatusAlertsStrip strip;
    strip.setIsDesktopSharing(true);
    strip.hide();
    strip.changeVisibility(false);
    EXPECT_FALSE(strip.isHidden());
    strip.hide();
    strip.setIsPaused(false);
    EXPECT_FALSE(strip.isHidden());
    EXPECT_TRUE(strip.sizePolicy().retainSizeWhenHidden() == false);
}

// A press anywhere on the strip dispatches CLICK_EVENT, bubbling.
TEST(StatusAlertsStrip, PressDispatchesABubblingClick)
{
    vx::platform::ui::Component parent;
    auto* strip = new StatusAlertsStrip(&parent);
    strip->resize(400, 60);
    strip->setIsDesktopSharing(true);
    int clicks = 0;
    parent.addEventListener(StatusAlertsStrip::CLICK_EVENT, nullptr, [&](vx::platform::ui::Event&) { ++clicks; });
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(390, 30));
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->desktopShareLabel()->geometry().center());
    EXPECT_EQ(clicks, 2);
}
