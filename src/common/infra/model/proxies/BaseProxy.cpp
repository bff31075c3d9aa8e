#include "common/infra/model/proxies/BaseProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Facade.h"

namespace vx::infra {

QString completeContentAddress(const QString& base, const QString& address)
{
    if (address.isEmpty() || address.startsWith(QLatin1String("http")))
        return address;
    if (address.startsWith('/'))
        return base + address;
    return base + '/' + address;
}

std::shared_ptr<FlashVarsProxyI> sessionVariables(const platform::mvc::Facade& facade)
{
    return std::dynamic_pointer_cast<FlashVarsProxyI>(facade.retrieveProxy(InfraModelProxiesNames::FLASH_VARS_PROXY));
}

BaseProxy::BaseProxy(QString proxyName, std::any data) : Proxy(std::move(proxyName), std::move(data)) {}

const platform::logging::Logger& BaseProxy::logger() const
{
    if (!_logger)
        _logger.emplace(qualifiedClassName());
    return *_logger;
}

QString BaseProxy::addDynamicUrl(const QString& path) const
{
    const auto vars = sessionVariables(*facade());
    return completeContentAddress(vars ? vars->kestrovaDynamicURL() : QString(), path);
}

QString BaseProxy::addStaticUrl(const QString& path) const
{
    const auto vars = sessionVariables(*facade());
    return completeContentAddress(vars ? vars->kestrovaStaticURL() : QString(), path);
}

} // namespace vx::infra
