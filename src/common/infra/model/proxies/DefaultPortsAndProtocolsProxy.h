#pragma once

#include "common/infra/model/interfaces/DefaultPortsAndProtocolsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <memory>
#include <optional>

namespace vx::platform::runtime {
class LocalStore;
}

namespace vx::infra {

// The row table from the session's isRTMPS and isSecureUrl and the saved row.
class DefaultPortsAndProtocolsProxy : public BaseProxy, public DefaultPortsAndProtocolsProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.model.proxies.DefaultPortsAndProtocolsProxy")
public:
    static inline const QString STORE_NAME = QStringLiteral("rtmpprop");
    static inline const QString DEFAULT_PORT_KEY = QStringLiteral("defaultPort");
    static inline const QString DEFAULT_PROTOCOL_KEY = QStringLiteral("defaultProtocol");

    DefaultPortsAndProtocolsProxy();
    ~DefaultPortsAndProtocolsProxy() override;

    QList<PortAndProtocol> ports() override;
    QString defaultPort() const override;
    void setDefaultPort(const QString& port) override;
    QString defaultProtocol() const override;
    void setDefaultProtocol(const QString& protocol) override;
    void extractPortAndProtocol(const QString& address) override;

    // The six fixed rows of a secure or a plain session.
    static QList<PortAndProtocol> fixedRows(bool secure);

private:
    platform::runtime::LocalStore& store() const;
    void rebuild();

    mutable std::unique_ptr<platform::runtime::LocalStore> _store;
    std::optional<QList<PortAndProtocol>> _ports;
};

} // namespace vx::infra
