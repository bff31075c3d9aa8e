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
    // Back to the screen's profile, kind undecided (a fresh run in tests).
    static void reset();
};

} // namespace vx::platform::runtime
