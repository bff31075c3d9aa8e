#pragma once

#include "common/chat/model/ChatEntityPK.h"
#include "common/chat/model/ChatMessage.h"

#include <QList>

#include <optional>

namespace vx::common::chat {

// One open chat: its connection, history, typers and translation.
class ChatProxyI {
public:
    virtual ~ChatProxyI() = default;

    virtual const ChatEntityPK& chatPK() const = 0;
    virtual void connect() = 0;
    virtual void startTyping() = 0;
    virtual void stopTyping() = 0;
    virtual void startTranslate() = 0;
    virtual void stopTranslate() = 0;
    // False when the text was not handed to the chat server (not isConnected):
    // the caller keeps it.
    virtual bool sendMessage(const QString& text) = 0;
    virtual bool sendSystemMessage(const QString& text) = 0;
    virtual void reconnectToUrl(const QString& chatServerAddress) = 0;
    virtual void closeChat() = 0;
    virtual void clearChat() = 0;
    virtual bool isConnected() const = 0;
    virtual QString chatStatus() const = 0;
    virtual const QList<ChatMessage>& history() const = 0;
    virtual std::optional<TranslationLanguage> toLanguage() const = 0;
    virtual void setToLanguage(const std::optional<TranslationLanguage>& language) = 0;
    virtual bool isEverStarted() const = 0;
    virtual void translateHistory() = 0;
};

} // namespace vx::common::chat
