#pragma once

#include <QString>

namespace vx::infra {

// Where the remote calls of the running event go: the launch link's
// remote-call address and the session id the gateway gave. The client
// context holds the one of the running event: the shell's access layer
// fills it, the stubs' channels read it.
struct RemoteEndpoint {
    // Null when the launch link has none.
    QString rpcUrl;
    QString jSessionID;
};

} // namespace vx::infra
