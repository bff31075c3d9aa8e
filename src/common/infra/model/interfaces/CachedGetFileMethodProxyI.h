#pragma once

#include <functional>

namespace vx::infra {

// Remembers the last file-fetching call so that the in-app web view can replay it.
class CachedGetFileMethodProxyI {
public:
    // A stub operation bound to its stub, its handler and its arguments.
    using Operation = std::function<void()>;

    virtual ~CachedGetFileMethodProxyI() = default;

    // Remembers the call, replacing what was remembered, and makes it at once.
    virtual void cacheMethod(Operation operation) = 0;
    // Makes the remembered call again; nothing when none is remembered.
    virtual void callLastMethod() = 0;
    virtual void clearCachedMethods() = 0;
};

} // namespace vx::infra
