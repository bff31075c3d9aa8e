// Shared by the remoting tests: waiting for network answers without sleeping,
// and a fresh client state per test.
#pragma once

#include "platform/remoting/FlexClient.h"
#include "platform/runtime/VirtualClock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkCookieJar>

#include <functional>

namespace vx::platform::remoting::test {

// Spins the event loop until the condition holds or the guard expires. With
// a virtual clock, what falls due now (next-frame calls) runs on the way.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000,
                      runtime::VirtualClock* clock = nullptr)
{
    if (clock)
        clock->runPending();
    if (done())
        return true;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QElapsedTimer elapsed;
    elapsed.start();
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (clock)
            clock->runPending();
        if (done() || elapsed.hasExpired(timeoutMs))
            loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

// Lets the event loop run for a while (network answers that must NOT come).
inline void settle(int ms, runtime::VirtualClock* clock = nullptr)
{
    waitUntil([] { return false; }, ms, clock);
}

// Each test starts as a new process would: no client id, no cookies.
inline void resetClientState()
{
    FlexClient::setId(QString());
    FlexClient::networkAccess().setCookieJar(new QNetworkCookieJar);
    FlexClient::networkAccess().clearConnectionCache();
}

} // namespace vx::platform::remoting::test
