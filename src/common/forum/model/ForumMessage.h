#pragma once

#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"

#include <QPointer>

#include <memory>

namespace vx::flashproxy::visit {
struct UserSessionFDTO;
struct EventInfoFDTO;
} // namespace vx::flashproxy::visit

namespace vx::common::forum {

class MessageContainer;

// One message on screen: the server's record, the container that shows it
// and whether it matches the current search.
struct ForumMessage : flashproxy::forum::ForumMessageFDTO {
    ForumMessage() = default;
    explicit ForumMessage(const flashproxy::forum::ForumMessageFDTO& data) : ForumMessageFDTO(data) {}

    // A thread's first message: no parent (0, or none given).
    bool isFirstMessage() const { return !(parnetMessageId > 0) && !(parnetMessageId < 0); }

    QPointer<MessageContainer> displayObjectReference;
    bool isSearchResult = false;
};

using ForumMessagePtr = std::shared_ptr<ForumMessage>;

// The attendee whose message was opened (body of SHOW_FORUM_USER).
struct VisitorSelectedPayload {
    VisitorSelectedPayload(std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession,
                           std::shared_ptr<flashproxy::visit::EventInfoFDTO> eventInfo)
        : userSession(std::move(userSession)), eventInfo(std::move(eventInfo))
    {
    }
    std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession;
    std::shared_ptr<flashproxy::visit::EventInfoFDTO> eventInfo;
};

} // namespace vx::common::forum
