#pragma once

#include "common/chat/view/components/ChatView.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/chat/pub/handlers/ChatServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/chatrequest/pub/handlers/ChatRequestServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::common::chat {

// The window that waits for the invitee's answer to a chat request, keyed by
// the request. It shows the chat view in its waiting states with the
// attendee's own row; a decline of its request adds a line, and the new chat
// of its request takes the same view over: this mediator then removes itself
// and leaves the window open for the chat window's mediator.
class WaitingChatViewMediator : public infra::PopupMediator<WaitingChatViewMediator, ChatView, QString>,
                                public flashproxy::chat::AddNewChatListenerInterface,
                                public flashproxy::chatrequest::ChatRequestDeclinedListenerInterface,
                                public flashproxy::user::GetMyUserInfoHandlerInterface {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::WAITING_CHAT_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using PopupMediator::PopupMediator;

    ChatView* waitingChatView() const { return typedView(); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override {}

    void handleAddNewChatMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                 const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat) override;
    void handleChatRequestDeclinedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                          const std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>& request) override;
    void getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& info) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    // The names this window hears, each with its answer.
    static const platform::mvc::NotificationTable<WaitingChatViewMediator>& notifications();
    QString inviteeName() const { return payload() ? *payload() : QString(); }
};

} // namespace vx::common::chat
