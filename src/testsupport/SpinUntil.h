// The one way a test waits: for the event it expects, never for a time.
#pragma once

#include "platform/runtime/VirtualClock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <algorithm>
#include <functional>

namespace vx::test {

// Only a hang reaches it: a loaded machine answers loopback requests in far less.
inline constexpr int HANG_MS = 60'000;

// Runs real events (sockets, network answers, Qt timers) until the condition
// holds. With a virtual clock, what falls due now (next-frame calls, zero
// delays) runs on the way; the clock's time does not move. False only when
// the condition did not come true within HANG_MS.
// A condition that itself moves the clock on (when nothing is in flight)
// passes waitForEvents false, so that each turn does not wait for an event.
inline bool spinUntil(const std::function<bool()>& condition, platform::runtime::VirtualClock* clock = nullptr,
                      bool waitForEvents = true)
{
    const QDeadlineTimer hang(HANG_MS);
    // Wakes the loop now and then, so that a hang is noticed.
    QTimer heartbeat;
    heartbeat.start(20);
    for (;;) {
        if (clock)
            clock->runPending();
        if (condition())
            return true;
        if (hang.hasExpired())
            return false;
        QCoreApplication::processEvents(waitForEvents ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    }
}

// Whether every request sent through the network access has been answered (or
// given up) and its answer handled: what was sent has reached its server and
// nothing more is on its way. A test that proves something did not happen
// waits for this, or checks it, instead of waiting for time.
inline bool allAnswered(const QNetworkAccessManager& access)
{
    const auto replies = access.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    return std::all_of(replies.cbegin(), replies.cend(), [](const QNetworkReply* r) { return r->isFinished(); });
}

} // namespace vx::test
