/*
 * Holds one in-memory flag in a named proxy, so that code sharing the facade can record and query
 * whether a disconnect has already taken place. The flag starts false, and the setter stores
 * whatever it is given, so it can also be cleared again.
 */
#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/ApplicationUnloadedProxyI.h"
#include "platform/mvc/Proxy.h"

namespace vx::infra {

class ApplicationUnloadedProxy : public platform::mvc::Proxy, public ApplicationUnloadedProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.model.proxies.ApplicationUnloadedProxy")
public:
    explicit ApplicationUnloadedProxy(QString proxyName = InfraModelProxiesNames::APPLICATION_UNLOADED_PROXY)
        : Proxy(std::move(proxyName))
    {
    }

    bool alreadyDisconnected() const override { return _alreadyDisconnected; }
    void setAlreadyDisconnected(bool disconnected) override { _alreadyDisconnected = disconnected; }

private:
    bool _alreadyDisconnected = false;
};

} // namespace vx::infra
