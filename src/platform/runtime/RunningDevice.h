#pragma once

#include "platform/runtime/DeviceProfile.h"

namespace vx::platform::runtime {

// The device this process runs as, one per process: the shell sets it, and
// every layer asks it the device kind without knowing the shell.
class RunningDevice {
public:
    // The profile in force: DeviceProfile::current() until one is set.
    static const DeviceProfile& profile();
    // Also forgets the decided kind.
    static void setProfile(const DeviceProfile& profile);
    // Decided once, at the first question, from the profile and the
    // application's bundle id (or by setIsPhone); never for a "quessa" bundle.
    static bool isPhone();
    static void setIsPhone(bool phone);
    // The profile's runtime density class for the application's bundle id,
    // fixed at the first question until a profile is set.
    static int densityClass();
    // Back to the screen's profile, nothing decided: a fresh run, which only
    // a test's scoped device (testsupport/ScopedDevice.h) asks for.
    static void reset();
};

} // namespace vx::platform::runtime
