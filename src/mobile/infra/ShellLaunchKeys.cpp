/*
 * Holds the keys of the current launch and, separately, the tickets of logged-out events. The
 * standalone flag is derived whenever the launch keys are set, so replacing or clearing them goes
 * through setInvokationParams to keep the two in step.
 */
#include "mobile/infra/ShellLaunchKeys.h"

namespace vx::mobile {

void ShellLaunchKeys::setInvokationParams(LaunchKeysPtr params)
{
    _invokationParams = std::move(params);
    // The value only has to contain "true" in lower case; null keys give false.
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

void ShellLaunchKeys::reset()
{
    setInvokationParams(LaunchKeysPtr());
    _loggedOutTickets.clear();
}

QString ShellLaunchKeys::ticketKey(const LaunchKeys& keys)
{
    // The line break keeps the parts apart: "1" with "23" and "12" with "3" would otherwise share
    // a key.
    return keys.value(QStringLiteral("eventPK")) + u'\n' + keys.value(QStringLiteral("rpcUrl"));
}

void ShellLaunchKeys::keepLoggedOutTicket(const LaunchKeys& keys)
{
    const QString ticket = keys.value(QStringLiteral("ticket"));
    // Keys without a ticket leave an earlier kept one in place.
    if (!ticket.isEmpty())
        _loggedOutTickets.insert(ticketKey(keys), ticket);
}

QString ShellLaunchKeys::loggedOutTicket(const LaunchKeys& keys) const
{
    return _loggedOutTickets.value(ticketKey(keys));
}

} // namespace vx::mobile
