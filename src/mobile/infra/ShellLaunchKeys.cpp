#include "mobile/infra/ShellLaunchKeys.h"

namespace vx::mobile {

void ShellLaunchKeys::setInvokationParams(LaunchKeysPtr params)
{
    _invokationParams = std::move(params);
    _isStandaloneLocation =
        _invokationParams && _invokationParams->value(QStringLiteral("isStandaloneLocation")).contains(QLatin1String("true"));
}

void ShellLaunchKeys::setInvokationParams(std::optional<LaunchKeys> params)
{
    setInvokationParams(params ? std::make_shared<LaunchKeys>(std::move(*params)) : LaunchKeysPtr());
}

QString ShellLaunchKeys::currentTicket() const
{
    return _invokationParams ? _invokationParams->value(QStringLiteral("ticket")) : QString();
}

} // namespace vx::mobile
