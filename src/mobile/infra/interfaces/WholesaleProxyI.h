#pragma once

#include <memory>

namespace vx::flashproxy::exhibition {
struct TrovBrandingAndTOUConfigFDTO;
}

namespace vx::mobile {

// The branding and terms-of-use record of the running event; registered
// under InfraModelProxiesNames::WHOLESALE_PROXY.
class WholesaleProxyI {
public:
    virtual ~WholesaleProxyI() = default;

    virtual std::shared_ptr<flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO> wholesaleData() const = 0;
    // None changes nothing.
    virtual void setWholesaleData(std::shared_ptr<flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO> data) = 0;
};

} // namespace vx::mobile
