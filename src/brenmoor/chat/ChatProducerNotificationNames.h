#pragma once

#include <QString>

#define VX_CHAT_PRODUCER_POSTFIX "_com.kestrova.brenmoor.chat.ChatProducerNotificationNames"

namespace vx::brenmoor::chat {

// How many messages a chat has just handed on: the body of NEW_MESSAGES_ADDED,
// which goes out without the chat's key.
struct NewMessagesAddedPayload {
    int messagesCount = 0;
    QString chatPK;
};

// The life of one chat. The chat model sends its names with the chat's key
// appended to the value, so that each chat window hears only its own chat;
// NEW_MESSAGES_ADDED alone goes out without a key.
class ChatProducerNotificationNames {
public:
    // Body: the chat's key (QString).
    static inline const QString CLOSE_CHAT = QStringLiteral("close_chat" VX_CHAT_PRODUCER_POSTFIX);
    // Body: the chat's key (QString).
    static inline const QString CLEAR_CHAT = QStringLiteral("clear_chat" VX_CHAT_PRODUCER_POSTFIX);
    // No body.
    static inline const QString CLOSE_ALL_FMS_CHATS = QStringLiteral("close_all_fms_chats" VX_CHAT_PRODUCER_POSTFIX);
    // Body: std::shared_ptr<common::chat::InviteUserToChatPayload>.
    static inline const QString INVITE_USER_TO_CHAT = QStringLiteral("invite_user_to_chat" VX_CHAT_PRODUCER_POSTFIX);
    // Body: std::shared_ptr<common::chat::AddAnotherUserToChatPayload>.
    static inline const QString ADD_ANOTHER_USER_TO_CHAT =
        QStringLiteral("add_another_user_to_chat" VX_CHAT_PRODUCER_POSTFIX);
    // Declared here too; only the one of ChatNotificationNames is sent.
    static inline const QString ACCEPT_CHAT_REQUEST = QStringLiteral("accept_chat_request" VX_CHAT_PRODUCER_POSTFIX);
    // Body: std::shared_ptr<flashproxy::chat::ChatFDTO>.
    static inline const QString CHAT_CREATED = QStringLiteral("chat_created" VX_CHAT_PRODUCER_POSTFIX);

    // Per chat (the key appended).
    // No body.
    static inline const QString CHAT_CONNECTED = QStringLiteral("chat_connected" VX_CHAT_PRODUCER_POSTFIX);
    // No body.
    static inline const QString CHAT_RETRY_CONNECTION = QStringLiteral("chat_retry_connection" VX_CHAT_PRODUCER_POSTFIX);
    // No body.
    static inline const QString CANNOT_CONNECT = QStringLiteral("cannot_connect" VX_CHAT_PRODUCER_POSTFIX);
    // Body: QList<common::chat::ChatMessage>.
    static inline const QString CHAT_MESSAGES_RECEIVED =
        QStringLiteral("chat_messages_received" VX_CHAT_PRODUCER_POSTFIX);
    // The same value as CHAT_MESSAGES_RECEIVED, sent without the key. Body:
    // NewMessagesAddedPayload.
    static inline const QString& NEW_MESSAGES_ADDED = CHAT_MESSAGES_RECEIVED;
    // Body: QList<common::chat::ChatTypingStatus>, everybody else who types.
    static inline const QString CHAT_TYPING_STATUS_RECEIVED =
        QStringLiteral("chat_typing_status_received" VX_CHAT_PRODUCER_POSTFIX);
    // Body: the user entries as the chat server sent them (platform::amf::Value).
    static inline const QString CHAT_USER_LIST_RECEIVED =
        QStringLiteral("chat_user_list_received" VX_CHAT_PRODUCER_POSTFIX);
    // Body: the message entries as the chat server sent them (platform::amf::Value).
    static inline const QString CHAT_HISTORY_RECEIVED = QStringLiteral("chat_history_received" VX_CHAT_PRODUCER_POSTFIX);
    // Body: std::shared_ptr<flashproxy::chat::ChatFDTO>.
    static inline const QString CHAT_FDTO_UPDATED = QStringLiteral("chat_fdto_updated" VX_CHAT_PRODUCER_POSTFIX);
    // No body.
    static inline const QString CHAT_CLEARED = QStringLiteral("chat_cleared" VX_CHAT_PRODUCER_POSTFIX);
    // No body.
    static inline const QString CHAT_CLOSED = QStringLiteral("chat_closed" VX_CHAT_PRODUCER_POSTFIX);
};

} // namespace vx::brenmoor::chat
