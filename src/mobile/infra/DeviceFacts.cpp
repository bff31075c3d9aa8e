/*
 * Answers questions about the device by passing them to the platform's running device and deriving
 * scale factors and the device record from its profile. It keeps no state of its own, so a profile
 * or phone setting put in here changes what the running device reports to its other users too.
 */
#include "mobile/infra/DeviceFacts.h"

#include "common/infra/Version.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Scale.h"
#include "proxy/common/CommonRecords.h"


namespace vx::mobile {

namespace {

using platform::runtime::ApplicationDescriptor;
using platform::runtime::RunningDevice;

} // namespace

bool DeviceFacts::isPhone()
{
    return RunningDevice::isPhone();
}

void DeviceFacts::setIsPhone(bool phone)
{
    RunningDevice::setIsPhone(phone);
}

double DeviceFacts::scaleFactor()
{
    return platform::ui::Scaling::of(RunningDevice::profile(), ApplicationDescriptor::current().id)
        .stagePerScreenPixel();
}

// Both coordinates take the same factor: at 1.5 the point (10, 20) becomes (15, 30).
QPointF DeviceFacts::scalePoint(const QPointF& point)
{
    const double factor = scaleFactor();
    return QPointF(point.x() * factor, point.y() * factor);
}

double DeviceFacts::currentFlexScalingFactor()
{
    // The divisor is a floating-point number, so classes below 320 give fractions instead of 0:
    // 160 gives 0.5 and 240 gives 0.75.
    return RunningDevice::densityClass() / 320.0;
}

double DeviceFacts::buildNumberFrom(const QString& buildNumber)
{
    // Tested before the conversion, which would fail on the placeholder and give NaN.
    if (buildNumber == DEBUG_BUILD_NUMBER)
        return 0;
    bool ok = false;
    const double number = buildNumber.toDouble(&ok);
    // Text that is no number, the empty text included, gives NaN and not 0, so it can't be
    // mistaken for a debug build.
    return ok ? number : qQNaN();
}

std::shared_ptr<proxy::common::MobileDetection> DeviceFacts::mobileDetection()
{
    const platform::runtime::DeviceProfile& device = deviceProfile();
    auto record = std::make_shared<proxy::common::MobileDetection>();
    record->buildNumber = buildNumberFrom(infra::Version::BUILD_NUMBER);
    record->flashVersion = device.runtimeVersion;
    record->language = device.language;
    record->manufacturer = device.manufacturer;
    record->osVesrion = device.osText;
    record->pixelAspectRatio = QString::number(device.pixelAspectRatio);
    record->screenDPI = device.screenDPI;
    record->screenResolutionX = device.screenResolutionX;
    record->screenResolutionY = device.screenResolutionY;
    record->touchscreenType = device.touchscreenType;
    // There are only two kinds: whatever is not a phone is sent as a tablet. Building the record
    // can itself be the first question that decides the kind.
    record->deviceType = isPhone() ? QStringLiteral("SMARTPHONE") : QStringLiteral("TABLET");
    record->appVersion = ApplicationDescriptor::current().versionNumber;
    return record;
}

const platform::runtime::DeviceProfile& DeviceFacts::deviceProfile()
{
    return RunningDevice::profile();
}

void DeviceFacts::setDeviceProfile(const platform::runtime::DeviceProfile& profile)
{
    RunningDevice::setProfile(profile);
}

} // namespace vx::mobile
