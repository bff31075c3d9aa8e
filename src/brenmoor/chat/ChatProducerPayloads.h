#pragma once

#include <QList>
#include <QString>
#include <memory>

// The records the chat's notifications carry, declared for their names.
namespace vx::platform::amf {
class Value;
}
namespace vx::flashproxy::chat {
struct ChatFDTO;
}
namespace vx::common::chat {
struct ChatTypingStatus;
struct InviteUserToChatPayload;
struct AddAnotherUserToChatPayload;
}

namespace vx::brenmoor::chat {

// How many messages a chat has just handed on: the body of NEW_MESSAGES_ADDED,
// which goes out without the chat's key.
struct NewMessagesAddedPayload {
    int messagesCount = 0;
    QString chatPK;
};

} // namespace vx::brenmoor::chat
