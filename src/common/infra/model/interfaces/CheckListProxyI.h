#pragma once

namespace vx::platform::mvc {
class Proxy;
}

namespace vx::infra {

// Waits until a set of proxies report that they are done, then announces
// CHECK_LIST_READY with the list's tier.
class CheckListProxyI {
public:
    virtual ~CheckListProxyI() = default;

    // The proxy's registry name joins the open list as not done.
    virtual void addToCheckList(const platform::mvc::Proxy& proxy) = 0;
    // Marks the proxy's name done; when all names are done the list closes.
    virtual void markDone(const platform::mvc::Proxy& proxy) = 0;
};

} // namespace vx::infra
