// Waiting in tests for what a peer does, without sleeping: runs real events
// until the condition holds. The bound is generous; only a hang reaches it.
#pragma once

#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <functional>

namespace vx::platform::rtmp::test {

inline constexpr int HANG_BOUND_MS = 60000;

inline bool waitFor(const std::function<bool()>& done, int boundMs = HANG_BOUND_MS)
{
    QDeadlineTimer deadline(boundMs);
    QTimer heartbeat;
    heartbeat.start(5);
    QEventLoop loop;
    while (!done() && !deadline.hasExpired())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace vx::platform::rtmp::test
