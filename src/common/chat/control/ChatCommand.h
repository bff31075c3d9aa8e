#pragma once

#include "common/chat/ChatNotificationNames.h"
#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/chat/pub/handlers/ChatServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/chatrequest/pub/handlers/ChatRequestServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/helper/pub/handlers/FlashClientConnectionInterfaceHandlers.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::flashproxy::office {
struct ContactFDTO;
}

namespace vx::common::chat {

// The chat feature's command: sets chats up (model, translation model and
// window under the chat's key) and tears them down, invites users and booth
// representatives, shows the chat requests others send (their names, company
// and message escaped) and passes the answers on, sends and announces
// business cards, moves a chat to a new chat-server address, and opens the
// small chat windows: invite others, the prompts, the waiting window and the
// mobile input.
class ChatCommand : public infra::BaseSimpleCommand,
                    public flashproxy::user::InviteToChatHandlerInterface,
                    public flashproxy::user::InviteRepToChatHandlerInterface,
                    public flashproxy::user::AddUserToChatHandlerInterface,
                    public flashproxy::user::SendBusinessCardHandlerInterface,
                    public flashproxy::user::GetReceivedChatRequestsHandlerInterface,
                    public flashproxy::chatrequest::AcceptChatRequestHandlerInterface,
                    public flashproxy::chatrequest::DeclineChatRequestHandlerInterface,
                    public flashproxy::chat::LeaveChatHandlerInterface,
                    public flashproxy::chat::PurgeChatHandlerInterface,
                    public flashproxy::helper::RegisterVisibleFeatureHandlerInterface,
                    public flashproxy::helper::UnregisterVisibleFeatureHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.chat.control.ChatCommand")
public:
    static inline const QString CHAT_ICON = QStringLiteral("assets/attendee/chat/icon_chat.png");
    static inline const QString BUSINESS_CARD_ICON = QStringLiteral("assets/attendee/infra/icon_bc_big.png");

    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* view) override;

    void inviteToChatHandleReturn(const QString& result) override;
    void inviteToChatHandleUserOfflineException(const std::shared_ptr<flashproxy::UserOfflineException>& e) override;
    void inviteToChatHandleChatRequestAlreadySentException(
        const std::shared_ptr<flashproxy::ChatRequestAlreadySentException>& e) override;
    void inviteRepToChatHandleReturn(const std::shared_ptr<flashproxy::chat::ChatWithRepDetailsFDTO>&) override {}
    void inviteRepToChatHandleChatRequestAlreadySentException(
        const std::shared_ptr<flashproxy::ChatRequestAlreadySentException>& e) override;
    void addUserToChatHandleReturn() override {}
    void addUserToChatHandleFailureException(const std::shared_ptr<flashproxy::FailureException>& e) override;
    void addUserToChatHandleUserOfflineException(const std::shared_ptr<flashproxy::UserOfflineException>& e) override;
    void sendBusinessCardHandleReturn() override;
    void getReceivedChatRequestsHandleReturn(
        const QList<std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>>& result) override;
    void acceptChatRequestHandleReturn(bool) override {}
    void acceptChatRequestHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override;
    void declineChatRequestHandleReturn(bool) override {}
    void declineChatRequestHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override;
    void leaveChatHandleReturn(bool) override {}
    void purgeChatHandleReturn(bool) override {}
    void purgeChatHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override;
    void registerVisibleFeatureHandleReturn() override {}
    void unregisterVisibleFeatureHandleReturn() override {}

    // The markup of the dialog of a received chat request.
    static QString chatRequestContent(const flashproxy::chatrequest::ChatRequestFDTO& request);

private:
    // The nineteen names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<ChatCommand>& notifications();
    QString ownUserPK() const;
    void createChat(const std::shared_ptr<CreateChatPayload>& payload);
    void closeChat(const QString& chatKey);
    void showChatRequest(const std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>& request);
    void addNewChat(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat);
    void changeChatURL(const std::shared_ptr<flashproxy::chat::ChangeURLObjectFDTO>& change);
    void clearChat(const QString& chatKey);
    void contactAdded(const std::shared_ptr<flashproxy::office::ContactFDTO>& contact);
    void openInviteOthers(const QString& chatKey);
    void openInviteUser(const std::shared_ptr<ShowChatInviteUserWindowPayload>& payload);
    void openInviteRep(const std::shared_ptr<ShowChatInviteRepWindowPayload>& payload);
    void openMobileInput(const QString& key);
    void alert(const QString& message);

    // The invitation whose answer this command waits for.
    std::shared_ptr<InviteUserToChatPayload> _invitation;
};

// Puts the chat feature into the client.
void registerChat(platform::mvc::ClientContext& context);

} // namespace vx::common::chat
