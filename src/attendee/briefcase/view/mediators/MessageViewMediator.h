#pragma once

#include "attendee/briefcase/view/components/MessageView.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "platform/mvc/NotificationTable.h"

#include <any>
#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}
namespace vx::flashproxy::office {
struct ConversationFDTO;
struct NoteFDTO;
} // namespace vx::flashproxy::office
namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee::briefcase {

// The conversation popup: the notes of one conversation, oldest first, in
// its own copy that grows with the server's new notes for it; Reply writes
// to the other attendee; the server's removal of the conversation closes it.
class MessageViewMediator : public infra::NotificationTableMediator<MessageViewMediator, infra::BaseMediator> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::MESSAGE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using Conversation = std::shared_ptr<flashproxy::office::ConversationFDTO>;

    MessageViewMediator(infra::EntityPK pk, MessageView* view, QWidget* container, bool isPopup, Conversation data);
    ~MessageViewMediator() override;

    static std::shared_ptr<MessageViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                       bool isPopup = false, const Conversation& conversation = nullptr);

    MessageView* messageView() const;
    const Conversation& messageData() const { return _messageData; }
    platform::collections::ListCollection* messagesArray() const { return _messagesArray.get(); }

    void reply();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    friend NotificationTableMediator;
    // The conversation's pushes, each with its answer; their names are the mediator's interests.
    static const platform::mvc::NotificationTable<MessageViewMediator>& notifications();
    void messageAdded(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void messageRemoved(const std::shared_ptr<flashproxy::ServerMessage>& message);
    bool isShownConversation(const Conversation& conversation) const;
    std::shared_ptr<flashproxy::office::NoteFDTO> copyOf(const std::shared_ptr<flashproxy::office::NoteFDTO>& note) const;

    Conversation _messageData;
    std::unique_ptr<platform::collections::ListCollection> _messagesArray;
};

} // namespace vx::attendee::briefcase
