/*
 * Hands out chat connections by address, building and keeping one on the first request, and closes
 * them all on demand.
 */
#include "common/chat/model/ChatsConnectionProxy.h"

#include "common/chat/model/ChatConnection.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/DefaultPortsAndProtocolsProxyI.h"
#include "platform/mvc/Facade.h"

namespace vx::common::chat {

ChatsConnectionProxy::ChatsConnectionProxy() : BaseProxy(infra::InfraModelProxiesNames::CHATS_CONNECTION_PROXY) {}

ChatsConnectionProxy::~ChatsConnectionProxy() = default;

std::shared_ptr<ChatConnection> ChatsConnectionProxy::getAConnection(const QString& chatServerAddress)
{
    for (const auto& connection : std::as_const(_connections))
        if (connection->chatUrl() == chatServerAddress)
            return connection;
    QList<infra::PortAndProtocol> rows;
    // Without the ports proxy the connection is still made, with an empty list of ports and
    // protocols.
    if (const auto ports = std::dynamic_pointer_cast<infra::DefaultPortsAndProtocolsProxyI>(
            facade()->retrieveProxy(infra::InfraModelProxiesNames::DEFAULT_PORTS_AND_PROTOCOLS_PROXY)))
        rows = ports->ports();
    auto connection = std::make_shared<ChatConnection>(chatServerAddress, rows);
    // Set before anyone receives the connection; those already held keep the configuration they
    // were made with.
    if (_ssl)
        connection->setSslConfiguration(*_ssl);
    _connections.append(connection);
    return connection;
}

void ChatsConnectionProxy::closeAllconnections()
{
    // The list is emptied first, so a getAConnection made during a close gets a fresh connection
    // and cannot disturb this loop.
    for (const auto& connection : std::exchange(_connections, {}))
        connection->close();
}

} // namespace vx::common::chat
