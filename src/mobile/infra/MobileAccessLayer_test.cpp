#include "mobile/infra/MobileAccessLayer.h"

#include <gtest/gtest.h>

using vx::mobile::MobileAccessLayer;

namespace {
struct AccessLayerFixture : ::testing::Test {
    MobileAccessLayer& layer = MobileAccessLayer::manager();
    QList<bool> shown;
    void SetUp() override
    {
        layer.reset();
        layer.setBusyIndicator([this](bool show) { shown << show; });
    }
    void TearDown() override
    {
        layer.setBusyIndicator({});
        layer.reset();
    }
};
} // namespace

// The indicator shows on the first call out and hides when the last comes back.
TEST_F(AccessLayerFixture, BusyCounterShowsOnceAndHidesAtZero)
{
    layer.setBusyCursor();
    layer.setBusyCursor();
    layer.removeBusyCursor();
    EXPECT_EQ(layer.busyCount(), 1);
    layer.removeBusyCursor();
    EXPECT_EQ(shown, QList<bool>({true, false}));
}

// The counter never goes below zero, and forcing hides at once.
TEST_F(AccessLayerFixture, BusyCounterNeverNegativeAndForceClears)
{
    layer.removeBusyCursor();
    EXPECT_EQ(layer.busyCount(), 0);
    layer.setBusyCursor();
    layer.setBusyCursor();
    layer.removeBusyCursor(true);
    EXPECT_EQ(layer.busyCount(), 0);
    layer.setBusyCursor();
    EXPECT_EQ(layer.busyCount(), 1);
}

// Launch keys give the ticket and the standalone flag.
TEST_F(AccessLayerFixture, LaunchKeys)
{
    EXPECT_TRUE(layer.currentTicket().isNull());
    EXPECT_FALSE(layer.isStandaloneLocation());
    layer.setInvokationParams(QMap<QString, QString>{{"ticket", "T1"}, {"isStandaloneLocation", "xtruex"}});
    EXPECT_EQ(layer.currentTicket(), "T1");
    EXPECT_TRUE(layer.isStandaloneLocation());
    layer.setInvokationParams(std::nullopt);
    EXPECT_FALSE(layer.isStandaloneLocation());
}
