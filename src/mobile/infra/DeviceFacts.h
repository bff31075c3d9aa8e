#pragma once

#include <QPointF>
#include <QString>
#include <memory>

namespace vx::platform::runtime {
struct DeviceProfile;
}

namespace vx::proxy::common {
struct MobileDetection;
}

namespace vx::mobile {

// The facts of the device the shell runs on, as layouts and the sign-in use
// them. The device itself is the platform's running device.
class DeviceFacts {
public:
    static inline const QString DEBUG_BUILD_NUMBER = QStringLiteral("@@@DebugBuild@@@");

    // Decided once, at the first question (or by setIsPhone).
    static bool isPhone();
    static void setIsPhone(bool phone);
    // 2 at density class 160, 1.5 at 240, 1 otherwise.
    static double scaleFactor();
    static QPointF scalePoint(const QPointF& point);
    // The runtime density class / 320, fixed at the first question.
    static double currentFlexScalingFactor();
    // A new device record at every read.
    static std::shared_ptr<proxy::common::MobileDetection> mobileDetection();
    // The build number as the device record sends it: the debug placeholder is 0.
    static double buildNumberFrom(const QString& buildNumber);
    // The device the facts come from (the screen unless set).
    static const platform::runtime::DeviceProfile& deviceProfile();
    // Also forgets the decided kind and density. A test sets its device
    // inside a scoped device (testsupport/ScopedDevice.h), which puts the
    // screen's back when the test ends.
    static void setDeviceProfile(const platform::runtime::DeviceProfile& profile);
};

} // namespace vx::mobile
