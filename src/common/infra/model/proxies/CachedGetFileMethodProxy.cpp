/*
 * Keeps one file-fetching operation and the page address reported for it, so that the fetch can be
 * repeated until it is replaced or cleared.
 */
#include "common/infra/model/proxies/CachedGetFileMethodProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"

namespace vx::infra {

CachedGetFileMethodProxy::CachedGetFileMethodProxy(QString proxyName, std::any data)
    : BaseProxy(std::move(proxyName), std::move(data))
{
}

void CachedGetFileMethodProxy::cacheMethod(Operation operation)
{
    _operation = std::move(operation);
    // The old address belongs to the replaced operation; clearing it before the call keeps an
    // address that is set during the call.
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

void callCachingGetFile(const platform::mvc::Facade& facade, CachedGetFileMethodProxyI::Operation operation)
{
    // Without a registered cache the operation still runs once but is not remembered, and an empty
    // one is skipped.
    if (const auto cache =
            facade.retrieveProxyAs<CachedGetFileMethodProxyI>(InfraModelProxiesNames::CACHED_GET_FILE_PROXY))
        cache->cacheMethod(std::move(operation));
    else if (operation)
        operation();
}

} // namespace vx::infra
