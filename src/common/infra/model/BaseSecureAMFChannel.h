#pragma once

#include "common/infra/model/BaseAMFChannel.h"

namespace vx::infra {

// The same channel over HTTPS; certificates are always verified.
class BaseSecureAMFChannel : public BaseAMFChannel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.common.infra.model.BaseSecureAMFChannel";

    explicit BaseSecureAMFChannel(const QString& id = {}, const QString& endpoint = {}, QObject* parent = nullptr);
    ~BaseSecureAMFChannel() override;
};

} // namespace vx::infra
