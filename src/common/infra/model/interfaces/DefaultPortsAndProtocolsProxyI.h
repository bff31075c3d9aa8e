#pragma once

#include "common/infra/model/BaseFMSConnectionEvent.h"

#include <QList>
#include <QString>

namespace vx::infra {

// The port-and-protocol rows that media-server hunts try, with the row saved
// in the local store "rtmpprop" (which the client only reads).
class DefaultPortsAndProtocolsProxyI {
public:
    virtual ~DefaultPortsAndProtocolsProxyI() = default;

    // Built on first read and after each write of a saved value.
    virtual QList<PortAndProtocol> ports() = 0;
    virtual QString defaultPort() const = 0;
    virtual void setDefaultPort(const QString& port) = 0;
    virtual QString defaultProtocol() const = 0;
    virtual void setDefaultProtocol(const QString& protocol) = 0;
    // Saves the port and protocol of "scheme://host:port/path".
    virtual void extractPortAndProtocol(const QString& address) = 0;
};

} // namespace vx::infra
