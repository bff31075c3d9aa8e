#include "common/infra/model/proxies/CachedGetFileMethodProxy.h"

namespace vx::infra {

CachedGetFileMethodProxy::CachedGetFileMethodProxy(QString proxyName, std::any data)
    : BaseProxy(std::move(proxyName), std::move(data))
{
}

void CachedGetFileMethodProxy::cacheMethod(Operation operation)
{
    _operation = std::move(operation);
    callLastMethod();
}

void CachedGetFileMethodProxy::callLastMethod()
{
    if (!_operation)
        return;
    // A copy: the call may remember another one meanwhile.
    const Operation operation = _operation;
    operation();
}

void CachedGetFileMethodProxy::clearCachedMethods()
{
    _operation = nullptr;
}

} // namespace vx::infra
