/*
 * Holds shared ownership of every connection handed out until closeAllconnections lets go of them,
 * so chats at one address keep meeting on one object.
 */
#pragma once

#include "common/chat/model/interfaces/ChatsConnectionProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <QList>
#include <QtNetwork/QSslConfiguration>

#include <optional>

namespace vx::common::chat {

class ChatsConnectionProxy : public infra::BaseProxy, public ChatsConnectionProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.chat.model.ChatsConnectionProxy")
public:
    ChatsConnectionProxy();
    ~ChatsConnectionProxy() override;

    std::shared_ptr<ChatConnection> getAConnection(const QString& chatServerAddress) override;
    void closeAllconnections() override;
    // Clearing all chats is the same as closing every connection held here.
    void handleClearAllFMSChats() override { closeAllconnections(); }

    const QList<std::shared_ptr<ChatConnection>>& connections() const { return _connections; }
    // What new connections trust for rtmps:// (the tests' CA).
    void setSslConfiguration(const QSslConfiguration& configuration) { _ssl = configuration; }

private:
    // At most one per address, because getAConnection searches before it appends.
    QList<std::shared_ptr<ChatConnection>> _connections;
    // While unset, new connections keep their own default.
    std::optional<QSslConfiguration> _ssl;
};

} // namespace vx::common::chat
