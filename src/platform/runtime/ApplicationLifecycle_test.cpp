#include "platform/runtime/ApplicationLifecycle.h"

#include <QStringList>
#include <gtest/gtest.h>

using vx::platform::runtime::ApplicationLifecycle;

// Listeners hear changes, not repeats, and a listener whose guard is gone hears nothing.
TEST(ApplicationLifecycleTest, TellsChangesWhileTheGuardLives)
{
    ApplicationLifecycle& life = ApplicationLifecycle::instance();
    life.setActive(true);
    QStringList heard;
    auto guard = std::make_shared<int>(0);
    life.onActivate([&] { heard << "on"; }, guard);
    life.onDeactivate([&] { heard << "off"; }, guard);

    life.setActive(false);
    life.setActive(false);
    life.setActive(true);
    EXPECT_EQ(heard, (QStringList{"off", "on"}));

    guard.reset();
    life.setActive(false);
    life.setActive(true);
    EXPECT_EQ(heard, (QStringList{"off", "on"}));
}

// Exit goes through the installed handler.
TEST(ApplicationLifecycleTest, ExitUsesTheHandler)
{
    int exits = 0;
    ApplicationLifecycle::instance().setExitHandler([&] { ++exits; });
    ApplicationLifecycle::instance().exit();
    EXPECT_EQ(exits, 1);
    ApplicationLifecycle::instance().setExitHandler({});
}
