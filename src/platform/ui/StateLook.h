#pragma once

#include <QString>

namespace vx::platform::ui {

// The look a skin wears in a host's base state: "over", "down" and
// "disabled" have their own, any other state wears the "up" look.
template <typename Look>
const Look& lookOfState(const QString& state, const Look& up, const Look& over, const Look& down, const Look& disabled)
{
    if (state == QLatin1String("over"))
        return over;
    if (state == QLatin1String("down"))
        return down;
    if (state == QLatin1String("disabled"))
        return disabled;
    return up;
}

} // namespace vx::platform::ui
