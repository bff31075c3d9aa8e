// The device a test runs as, for as long as it lives: the one it is set to
// (here or by the code under test) and a fresh run's device again once it
// goes (the screen's profile, its kind undecided), so that no test leaves
// its device to the next.
#pragma once

#include "platform/runtime/RunningDevice.h"

namespace vx::test {

class ScopedDevice {
public:
    ScopedDevice() = default;
    explicit ScopedDevice(bool phone) { platform::runtime::RunningDevice::setIsPhone(phone); }
    ~ScopedDevice() { platform::runtime::RunningDevice::reset(); }
    ScopedDevice(const ScopedDevice&) = delete;
    ScopedDevice& operator=(const ScopedDevice&) = delete;
};

} // namespace vx::test
