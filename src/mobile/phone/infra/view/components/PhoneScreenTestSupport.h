// Shared by the phone webcast screen's tests: a phone upright on the virtual
// clock, with the orientation watch and manager back to upright after each test.
#pragma once

#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::mobile::test {

inline const QSize UPRIGHT(405, 720);

inline std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& value)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = value;
    return t;
}

class PhoneScreenTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    void SetUp() override
    {
        platform::runtime::RunningDevice::setIsPhone(true);
        attendee::webcast::RotationManager::instance().reset();
    }
    void TearDown() override
    {
        platform::runtime::OrientationWatch::instance().reset();
        attendee::webcast::RotationManager::instance().reset();
    }

    vx::test::ScopedVirtualClock clock;
};

} // namespace vx::mobile::test
