#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/CachedGetFileMethodProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

namespace vx::infra {

// Remembers the last file-fetching call so that the in-app web view can make it again.
class CachedGetFileMethodProxy : public BaseProxy, public CachedGetFileMethodProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.model.proxies.CachedGetFileMethodProxy")
public:
    explicit CachedGetFileMethodProxy(QString proxyName = InfraModelProxiesNames::CACHED_GET_FILE_PROXY,
                                      std::any data = {});

    void cacheMethod(Operation operation) override;
    void callLastMethod() override;
    void clearCachedMethods() override;
    void setLastMethodPage(const QString& address) override;
    QString lastMethodPage() const override;

private:
    Operation _operation;
    QString _page;
};

} // namespace vx::infra
