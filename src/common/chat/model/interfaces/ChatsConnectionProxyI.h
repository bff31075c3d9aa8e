#pragma once

#include <QString>

#include <memory>

namespace vx::common::chat {

class ChatConnection;

// One chat server connection per address, shared by every chat there.
class ChatsConnectionProxyI {
public:
    virtual ~ChatsConnectionProxyI() = default;

    // The held connection of that exact address, else a new one (not connected).
    virtual std::shared_ptr<ChatConnection> getAConnection(const QString& chatServerAddress) = 0;
    virtual void closeAllconnections() = 0;
    virtual void handleClearAllFMSChats() = 0;
};

} // namespace vx::common::chat
