#pragma once

#include "mobile/infra/LaunchLink.h"

#include <optional>

namespace vx::mobile {

// The launch keys of the loaded event; none while no event runs. The
// client context holds the running client's.
class ShellLaunchKeys {
public:
    const LaunchKeysPtr& invokationParams() const { return _invokationParams; }
    void setInvokationParams(LaunchKeysPtr params);
    void setInvokationParams(std::optional<LaunchKeys> params);
    bool isStandaloneLocation() const { return _isStandaloneLocation; }
    // The launch keys' "ticket"; null while no launch keys are held.
    QString currentTicket() const;
    void reset() { setInvokationParams(LaunchKeysPtr()); }

private:
    LaunchKeysPtr _invokationParams;
    bool _isStandaloneLocation = false;
};

} // namespace vx::mobile
