// Shared by the remoting tests: a fresh client state per test.
#pragma once

#include "platform/remoting/FlexClient.h"
#include "testsupport/SpinUntil.h"

namespace vx::platform::remoting::test {

// Each test starts as a new process would: no client id, and a new network
// access (no cookies, no connections).
inline void resetClientState()
{
    FlexClient::setId(QString());
    FlexClient::shutdown();
}

// Everything sent through the shared network access has been answered and handled.
inline bool networkIdle()
{
    return vx::test::allAnswered(FlexClient::networkAccess());
}

} // namespace vx::platform::remoting::test
