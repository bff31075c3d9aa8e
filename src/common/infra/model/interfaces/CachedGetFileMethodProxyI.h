#pragma once

#include <QString>

#include <functional>

namespace vx::platform::mvc {
class Facade;
}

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

    // The page that an answer of the remembered call asked the web view to
    // show, told by the call's own handler: only then is the call worth making
    // again for that page. None until such an answer, and none again once
    // another call is remembered or the call is forgotten.
    virtual void setLastMethodPage(const QString& address) = 0;
    virtual QString lastMethodPage() const = 0;
};

// Makes a file-fetching call through the facade's cached get-file proxy, so
// that the web view's open-in-browser can ask again; at once, and remembered
// nowhere, when no such proxy is registered.
void callCachingGetFile(const platform::mvc::Facade& facade, CachedGetFileMethodProxyI::Operation operation);

} // namespace vx::infra
