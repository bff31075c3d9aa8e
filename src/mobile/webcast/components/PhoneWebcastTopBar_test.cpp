// The phone's stand-alone webcast top bar: its announcements mark and the
// menu's selection event.
#include "mobile/webcast/components/PhoneWebcastTopBar.h"

#include "platform/ui/Button.h"

#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

TEST(PhoneWebcastTopBar, AnnouncementsMarkComesAndGoes)
{
    PhoneWebcastTopBar bar;
    bar.showAnnouncementsIndication(true);
    EXPECT_FALSE(bar.announcements()->icon().isNull());
    bar.showAnnouncementsIndication(false);
    EXPECT_TRUE(bar.announcements()->icon().isNull());
    EXPECT_EQ(bar.supportButton()->objectName(), "_supportButton");
    EXPECT_EQ(bar.annoucementButton(), nullptr);
}

// MENU_ACTION stays on the bar: its parent hears nothing.
TEST(PhoneWebcastTopBar, MenuActionDoesNotBubble)
{
    platform::ui::Component parent;
    auto* bar = new PhoneWebcastTopBar(&parent);
    int onBar = 0;
    int onParent = 0;
    bar->addEventListener(standaloneWebcast::WebcastTopBarConstants::MENU_ACTION, bar, [&](platform::ui::Event&) { ++onBar; });
    parent.addEventListener(standaloneWebcast::WebcastTopBarConstants::MENU_ACTION, &parent,
                            [&](platform::ui::Event&) { ++onParent; });
    bar->userMenuSelectionChanged();
    EXPECT_EQ(onBar, 1);
    EXPECT_EQ(onParent, 0);
}

} // namespace
} // namespace vx::mobile
