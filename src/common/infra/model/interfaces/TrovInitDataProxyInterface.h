#pragma once

#include <memory>

namespace vx::flashproxy::exhibition {
struct TrovInitDataFDTO;
}

namespace vx::infra {

// The venue configuration, as the exhibition service answered it.
class TrovInitDataProxyInterface {
public:
    virtual ~TrovInitDataProxyInterface() = default;

    // None until the answer has arrived.
    virtual std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO> trovInitData() const = 0;
};

} // namespace vx::infra
