#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace vx::test {

// Runs real events (sockets, network answers) until the condition holds or
// the bound of iterations is reached; a heartbeat keeps each wait short.
inline bool spinUntil(const std::function<bool()>& condition, int iterations = 500)
{
    QTimer heartbeat;
    heartbeat.start(10);
    QEventLoop loop;
    for (int i = 0; i < iterations && !condition(); ++i)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

} // namespace vx::test
