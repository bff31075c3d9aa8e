#pragma once

namespace vx::infra {

// Whether the session was closed by the client: set when the start-up command
// closes it, cleared after a successful reconnect.
class ApplicationUnloadedProxyI {
public:
    virtual ~ApplicationUnloadedProxyI() = default;

    virtual bool alreadyDisconnected() const = 0;
    virtual void setAlreadyDisconnected(bool disconnected) = 0;
};

} // namespace vx::infra
