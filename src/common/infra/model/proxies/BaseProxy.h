#pragma once

#include "platform/logging/Log.h"
#include "platform/mvc/Proxy.h"

#include <exception>
#include <optional>

namespace vx::infra {

class FlashVarsProxyI;

// Completes a content path against a base address: none, empty, "http..."
// and addresses with a scheme of their own ("mailto:", "javascript:") stay as
// they are, for the address gate to judge; "/x" becomes base + "/x"; "x"
// becomes base + "/x".
QString completeContentAddress(const QString& base, const QString& address);

// The session variables registered with the given facade, or none.
std::shared_ptr<FlashVarsProxyI> sessionVariables(const platform::mvc::Facade& facade);

// The base of the client's own proxies.
class BaseProxy : public platform::mvc::Proxy {
public:
    explicit BaseProxy(QString proxyName = {}, std::any data = {});

    // Logs under the qualified name of the object's actual class.
    const platform::logging::Logger& logger() const;

protected:
    // The text logged for an exception a handler threw: its message and, in
    // place of a stack trace, its type.
    static QString errorText(const std::exception_ptr& error);

    QString addDynamicUrl(const QString& path) const;
    QString addStaticUrl(const QString& path) const;

private:
    mutable std::optional<platform::logging::Logger> _logger;
};

} // namespace vx::infra
