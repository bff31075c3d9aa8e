#pragma once

#include <QString>

namespace vx::infra {

// Calls into the page that hosts the client; there is no such page here.
class ExternalInterfaceProxyI {
public:
    virtual ~ExternalInterfaceProxyI() = default;

    virtual void writeTitleBarText(const QString& text) = 0;
};

} // namespace vx::infra
