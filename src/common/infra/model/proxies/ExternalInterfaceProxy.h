#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/ExternalInterfaceProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

namespace vx::infra {

// No page hosts this client, so there is no title bar to write.
class ExternalInterfaceProxy : public BaseProxy, public ExternalInterfaceProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.model.proxies.ExternalInterfaceProxy")
public:
    static inline const QString NAME = InfraModelProxiesNames::EXTERNAL_INTERFACE_PROXY;

    ExternalInterfaceProxy() : BaseProxy(NAME) {}

    void writeTitleBarText(const QString&) override {}
};

} // namespace vx::infra
