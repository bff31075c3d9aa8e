/*
 * Builds the three timers, and builds them again on reset().
 */
#include "mobile/infra/ShellTimers.h"

#include "mobile/infra/ShellTimer.h"
#include "platform/runtime/ApplicationLifecycle.h"

namespace vx::mobile {

ShellTimers::ShellTimers()
{
    reset();
}

ShellTimers::~ShellTimers() = default;

void ShellTimers::reset()
{
    // The old timers are destroyed with their handlers, so references to them dangle and owners
    // must set handlers and start the inactivity timers again.
    _inactivityTimer = std::make_unique<ShellTimer>(INACTIVITY_TIME_OUT, true);
    _finalInactivityTimout = std::make_unique<ShellTimer>(HALF_MINUTE, false);
    _memoryTimer = std::make_unique<ShellTimer>(MEMORY_TRIM_PERIOD, true);
    _memoryTimer->setTimerHandler(&platform::runtime::ApplicationLifecycle::trimMemory);
    _memoryTimer->start();
}

} // namespace vx::mobile
