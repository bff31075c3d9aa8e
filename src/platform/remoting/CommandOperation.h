#pragma once

#include <QtGlobal>

namespace vx::platform::remoting {

// The operation numbers a CommandMessage carries, shared by the client's
// channel and consumers and by the sample server that answers them.
struct CommandOperation {
    enum : qint32 {
        SUBSCRIBE = 0,
        UNSUBSCRIBE = 1,
        POLL = 2,
        CLIENT_SYNC = 4,
        CLIENT_PING = 5,
        LOGIN = 8,
        LOGOUT = 9,
        SUBSCRIPTION_INVALIDATE = 10,
        DISCONNECT = 12,
    };
};

} // namespace vx::platform::remoting
