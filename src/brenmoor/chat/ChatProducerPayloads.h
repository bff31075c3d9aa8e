#pragma once

#include <QString>

namespace vx::brenmoor::chat {

// How many messages a chat has just handed on: the body of NEW_MESSAGES_ADDED,
// which goes out without the chat's key.
struct NewMessagesAddedPayload {
    int messagesCount = 0;
    QString chatPK;
};

} // namespace vx::brenmoor::chat
