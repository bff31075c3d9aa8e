/*
 * Gives the client's proxies their shared helpers: completing content addresses from the session's
 * base URLs, a logger per object, and text for caught exceptions. The URL helpers look the session
 * variables up through the facade on each call, so they use the values current at that moment.
 */
#include "common/infra/model/proxies/BaseProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Facade.h"

#include <QRegularExpression>
#include <typeinfo>

namespace vx::infra {

namespace {

// A letter, then letters, digits, "+", "-" or ".", then ":". A relative path
// cannot start so: its first segment holds no ":".
bool hasOwnScheme(const QString& address)
{
    // "mailto:x" matches, while "img/a:b" does not, because the "/" ends the run of allowed
    // characters before the colon.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(address).hasMatch();
}

} // namespace

QString completeContentAddress(const QString& base, const QString& address)
{
    if (address.isEmpty() || address.startsWith(QLatin1String("http")) || hasOwnScheme(address))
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
    // Created on first use, since during this base's construction a virtual call cannot yet reach
    // the derived class's name.
    if (!_logger)
        _logger.emplace(qualifiedClassName());
    return *_logger;
}

QString BaseProxy::addDynamicUrl(const QString& path) const
{
    const auto vars = sessionVariables(*facade());
    // Without session variables the base is empty, so "a.png" becomes "/a.png".
    return completeContentAddress(vars ? vars->kestrovaDynamicURL() : QString(), path);
}

QString BaseProxy::addStaticUrl(const QString& path) const
{
    const auto vars = sessionVariables(*facade());
    return completeContentAddress(vars ? vars->kestrovaStaticURL() : QString(), path);
}

QString BaseProxy::errorText(const std::exception_ptr& error)
{
    try {
        // Rethrowing is the way to reach the exception's type; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Caught by reference, so typeid gives the thrown type, not std::exception.
        return QString::fromUtf8(e.what()) + QStringLiteral(" \nstack: ") + QString::fromLatin1(typeid(e).name());
    } catch (...) {
        return QStringLiteral("unknown error \nstack: ");
    }
}

} // namespace vx::infra
