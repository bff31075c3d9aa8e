/*
 * Declares the callbacks through which a chat's window is told of connection changes, messages,
 * typing, clearing and updated chat data. Each interface holds a single handler, so a class can
 * inherit just the ones it answers.
 */
#pragma once

#include "common/chat/model/ChatMessage.h"

#include <QList>

#include <memory>

namespace vx::flashproxy::chat {
// A forward declaration is enough here because the chat is passed as a shared_ptr; an
// implementation that reads its fields needs the full definition.
struct ChatFDTO;
}

namespace vx::common::chat {

// What a chat window answers to its chat's notifications.
class ChatConnectedListenerI {
public:
    virtual ~ChatConnectedListenerI() = default;
    virtual void handleChatConnectedMessage() = 0;
};
// The list may hold a single message, since ChatProxy hands on translated ones one by one.
class ChatMessagesReceivedListenerI {
public:
    virtual ~ChatMessagesReceivedListenerI() = default;
    virtual void handleChatMessagesReceivedMessage(const QList<ChatMessage>& messages) = 0;
};
class ChatTypingStatusReceivedListenerI {
public:
    virtual ~ChatTypingStatusReceivedListenerI() = default;
    virtual void handleChatTypingStatusReceivedMessage(const QList<ChatTypingStatus>& statuses) = 0;
};
class ChatRetryConnectionListenerI {
public:
    virtual ~ChatRetryConnectionListenerI() = default;
    virtual void handleChatRetryConnectionMessage() = 0;
};
class CannotConnectListenerI {
public:
    virtual ~CannotConnectListenerI() = default;
    virtual void handleCannotConnectMessage() = 0;
};
class ChatClearedListenerI {
public:
    virtual ~ChatClearedListenerI() = default;
    virtual void handleChatClearedMessage() = 0;
};
class ChatFDTOUpdatedListenerI {
public:
    virtual ~ChatFDTOUpdatedListenerI() = default;
    virtual void handleChatFDTOUpdated(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat) = 0;
};

} // namespace vx::common::chat
