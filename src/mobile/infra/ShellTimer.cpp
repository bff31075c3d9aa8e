/*
 * Wraps one scheduler timer and calls whichever handler is set when it fires; with none set,
 * firing does nothing.
 */
#include "mobile/infra/ShellTimer.h"

#include "platform/runtime/Scheduler.h"

namespace vx::mobile {

ShellTimer::ShellTimer(int delayMs, bool repeating)
    : _delay(delayMs), _repeating(repeating), _timer(platform::runtime::scheduler().createTimer([this] {
          // A copy: the handler may replace itself.
          if (const auto handler = _handler)
              handler();
      }))
{
}

ShellTimer::~ShellTimer() = default;

bool ShellTimer::running() const
{
    return _timer->isActive();
}

void ShellTimer::start()
{
    // A running timer keeps its countdown; to push the deadline back, call reset() instead.
    if (!_timer->isActive())
        _timer->start(_delay, _repeating);
}

void ShellTimer::stop()
{
    _timer->stop();
}

void ShellTimer::reset()
{
    _timer->start(_delay, _repeating);
}

} // namespace vx::mobile
