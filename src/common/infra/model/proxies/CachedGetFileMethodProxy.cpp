#include "common/infra/model/proxies/CachedGetFileMethodProxy.h"

namespace vx::infra {

CachedGetFileMethodProxy::CachedGetFileMethodProxy(QString proxyName, std::any data)
    : BaseProxy(std::move(proxyName), std::move(data))
{
}

void CachedGetFileMethodProxy::cacheMethod(Operation operation)
{
    _operation = std::move(operation);
    _page.clear();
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
    _page.clear();
}

void CachedGetFileMethodProxy::setLastMethodPage(const QString& address)
{
    if (_operation)
        _page = address;
}

QString CachedGetFileMethodProxy::lastMethodPage() const
{
    return _page;
}

} // namespace vx::infra
