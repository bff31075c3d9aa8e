#include "platform/runtime/RunningDevice.h"

#include "platform/runtime/ApplicationDescriptor.h"

#include <memory>
#include <optional>

namespace vx::platform::runtime {

namespace {

struct State {
    std::unique_ptr<DeviceProfile> profile;
    std::optional<bool> isPhone;
    std::optional<int> densityClass;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

const DeviceProfile& RunningDevice::profile()
{
    State& s = state();
    if (!s.profile)
        s.profile = std::make_unique<DeviceProfile>(DeviceProfile::current());
    return *s.profile;
}

void RunningDevice::setProfile(const DeviceProfile& profile)
{
    state().profile = std::make_unique<DeviceProfile>(profile);
    state().isPhone.reset();
    state().densityClass.reset();
}

bool RunningDevice::isPhone()
{
    const QString& bundleId = ApplicationDescriptor::current().id;
    // Such a bundle is a tablet whatever was decided or set.
    if (bundleId.contains(QLatin1String("quessa")))
        return false;
    State& s = state();
    if (!s.isPhone)
        s.isPhone = profile().isPhone(bundleId);
    return *s.isPhone;
}

void RunningDevice::setIsPhone(bool phone)
{
    state().isPhone = phone;
}

int RunningDevice::densityClass()
{
    State& s = state();
    if (!s.densityClass)
        s.densityClass = profile().runtimeDensityClass(ApplicationDescriptor::current().id);
    return *s.densityClass;
}

void RunningDevice::reset()
{
    state().profile.reset();
    state().isPhone.reset();
    state().densityClass.reset();
}

} // namespace vx::platform::runtime
