#include "platform/runtime/BusyIndicator.h"
#include "platform/runtime/RunningDevice.h"
#include "testsupport/ScopedDevice.h"

#include <QList>
#include <gtest/gtest.h>

using vx::platform::runtime::BusyIndicator;
using vx::platform::runtime::DeviceProfile;
using vx::platform::runtime::RunningDevice;

namespace {

class BusyIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        busy().reset();
        busy().setView([this](bool show) { told << show; });
    }
    void TearDown() override { busy().reset(); }
    static BusyIndicator& busy() { return BusyIndicator::instance(); }

    QList<bool> told;
};

} // namespace

// Nested work shows the view once and hides it when the last piece ends.
TEST_F(BusyIndicatorTest, ShowsOnceWhileCounted)
{
    busy().setBusyCursor();
    busy().setBusyCursor();
    busy().removeBusyCursor();
    EXPECT_EQ(busy().busyCount(), 1);
    EXPECT_TRUE(busy().shown());
    busy().removeBusyCursor();
    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_FALSE(busy().shown());
}

// The count never goes below 0, and forcing hides at any count.
TEST_F(BusyIndicatorTest, NeverBelowZeroAndForced)
{
    busy().removeBusyCursor();
    EXPECT_EQ(busy().busyCount(), 0);
    busy().setBusyCursor();
    busy().setBusyCursor();
    busy().setBusyCursor();
    busy().removeBusyCursor(true);
    EXPECT_EQ(busy().busyCount(), 0);
    EXPECT_EQ(told, (QList<bool>{false, true, false}));
    busy().setBusyCursor();
    EXPECT_EQ(told.last(), true);
}

// A set profile decides the kind anew; a set kind wins until the next profile.
TEST(RunningDeviceTest, KindFollowsTheProfileInForce)
{
    vx::test::ScopedDevice device;
    DeviceProfile phone;
    phone.screenResolutionX = 1080;
    phone.screenResolutionY = 1920;
    phone.screenDPI = 480;
    DeviceProfile tablet = phone;
    tablet.screenDPI = 160;

    RunningDevice::setProfile(phone);
    EXPECT_TRUE(RunningDevice::isPhone());
    EXPECT_EQ(RunningDevice::profile().screenDPI, 480);
    RunningDevice::setIsPhone(false);
    EXPECT_FALSE(RunningDevice::isPhone());
    RunningDevice::setProfile(phone);
    EXPECT_TRUE(RunningDevice::isPhone());
    RunningDevice::setProfile(tablet);
    EXPECT_FALSE(RunningDevice::isPhone());
}
