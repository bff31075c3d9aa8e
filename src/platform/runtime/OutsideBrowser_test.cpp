#include "platform/runtime/OutsideBrowser.h"

#include <gtest/gtest.h>

using namespace vx::platform::runtime;

// A scoped install takes effect for its lifetime and restores the one before,
// also when installs nest.
TEST(OutsideBrowser, ScopedInstallNestsAndRestores)
{
    OutsideBrowser* production = &outsideBrowser();
    EXPECT_NE(dynamic_cast<DesktopOutsideBrowser*>(production), nullptr);
    RecordingOutsideBrowser outer;
    {
        ScopedOutsideBrowser installOuter(outer);
        RecordingOutsideBrowser inner;
        {
            ScopedOutsideBrowser installInner(inner);
            outsideBrowser().open("https://a.example/x", "_blank");
        }
        outsideBrowser().open("https://b.example/", "");
        EXPECT_EQ(inner.opened, (QList<RecordingOutsideBrowser::Opened>{{"https://a.example/x", "_blank"}}));
    }
    EXPECT_EQ(outer.opened, (QList<RecordingOutsideBrowser::Opened>{{"https://b.example/", ""}}));
    EXPECT_EQ(&outsideBrowser(), production);
}
