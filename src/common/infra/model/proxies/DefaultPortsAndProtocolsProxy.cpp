#include "common/infra/model/proxies/DefaultPortsAndProtocolsProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/store/LocalStore.h"

namespace vx::infra {

DefaultPortsAndProtocolsProxy::DefaultPortsAndProtocolsProxy()
    : BaseProxy(InfraModelProxiesNames::DEFAULT_PORTS_AND_PROTOCOLS_PROXY)
{
}

DefaultPortsAndProtocolsProxy::~DefaultPortsAndProtocolsProxy() = default;

QList<PortAndProtocol> DefaultPortsAndProtocolsProxy::fixedRows(bool secure)
{
    if (secure)
        return {{QStringLiteral("1935"), QStringLiteral("rtmpe://")},  {QStringLiteral("80"), QStringLiteral("rtmpte://")},
                {QStringLiteral("80"), QStringLiteral("rtmpe://")},    {QStringLiteral("443"), QStringLiteral("rtmpe://")},
                {QStringLiteral("1935"), QStringLiteral("rtmpte://")}, {QStringLiteral("443"), QStringLiteral("rtmpte://")}};
    return {{QStringLiteral("1935"), QStringLiteral("rtmp://")}, {QStringLiteral("80"), QStringLiteral("rtmp://")},
            {QStringLiteral("80"), QStringLiteral("rtmpt://")},  {QStringLiteral("443"), QStringLiteral("rtmp://")},
            {QStringLiteral("443"), QStringLiteral("rtmpt://")}, {QStringLiteral("1935"), QStringLiteral("rtmpt://")}};
}

platform::runtime::LocalStore& DefaultPortsAndProtocolsProxy::store() const
{
    if (!_store)
        _store = std::make_unique<platform::runtime::LocalStore>(STORE_NAME);
    return *_store;
}

QList<PortAndProtocol> DefaultPortsAndProtocolsProxy::ports()
{
    if (!_ports)
        rebuild();
    return *_ports;
}

void DefaultPortsAndProtocolsProxy::rebuild()
{
    const auto session = sessionVariables(*facade());
    const bool rtmps = session && session->isRTMPS();
    const bool secure = session && session->isSecureUrl();
    QList<PortAndProtocol> rows;
    if (rtmps) {
        rows.append({QStringLiteral("443"), QStringLiteral("rtmps://")});
    } else {
        // A saved row stands first when it fits the session: an encrypted
        // variant in a secure session, a plain one otherwise.
        const QString protocol = defaultProtocol();
        if (!protocol.isEmpty() && protocol.contains(QLatin1Char('e')) == secure)
            rows.append({defaultPort(), protocol});
        rows.append(fixedRows(secure));
    }
    _ports = rows;
}

QString DefaultPortsAndProtocolsProxy::defaultPort() const
{
    return store().value(DEFAULT_PORT_KEY).toString();
}

void DefaultPortsAndProtocolsProxy::setDefaultPort(const QString& port)
{
    store().setValue(DEFAULT_PORT_KEY, port);
    store().flush();
    rebuild();
}

QString DefaultPortsAndProtocolsProxy::defaultProtocol() const
{
    return store().value(DEFAULT_PROTOCOL_KEY).toString();
}

void DefaultPortsAndProtocolsProxy::setDefaultProtocol(const QString& protocol)
{
    store().setValue(DEFAULT_PROTOCOL_KEY, protocol);
    store().flush();
    rebuild();
}

void DefaultPortsAndProtocolsProxy::extractPortAndProtocol(const QString& address)
{
    const int separator = address.indexOf(QStringLiteral("://"));
    if (separator < 0)
        return;
    const QString rest = address.mid(separator + 3);
    const int colon = rest.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const int slash = rest.indexOf(QLatin1Char('/'), colon + 1);
        setDefaultPort(rest.mid(colon + 1, slash < 0 ? -1 : slash - colon - 1));
    }
    setDefaultProtocol(address.left(separator) + QStringLiteral("://"));
}

} // namespace vx::infra
