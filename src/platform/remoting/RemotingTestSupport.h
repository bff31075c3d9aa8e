// Shared by the remoting tests: a fresh client state per test.
#pragma once

#include "platform/remoting/FlexClient.h"
#include "testsupport/SpinUntil.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <algorithm>

namespace vx::platform::remoting::test {

// Each test starts as a new process would: no client id, and a new network
// access (no cookies, no connections).
inline void resetClientState()
{
    FlexClient::setId(QString());
    FlexClient::shutdown();
}

// True when every request sent through the shared network access has been
// answered (or given up) and its answer handled: what was sent has reached
// the server and nothing more is on its way. A test that proves something
// did not happen waits for this instead of for time.
inline bool networkIdle()
{
    const auto replies = FlexClient::networkAccess().findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    return std::all_of(replies.cbegin(), replies.cend(), [](const QNetworkReply* r) { return r->isFinished(); });
}

} // namespace vx::platform::remoting::test
