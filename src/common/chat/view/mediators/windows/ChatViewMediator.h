#pragma once

#include "common/chat/ChatNotificationNames.h"
#include "common/chat/model/ChatMessage.h"
#include "common/chat/view/components/ChatView.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/chat/pub/handlers/ChatServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/chat/pub/handlers/ChatServiceInterfaceListeners.h"

#include <optional>

namespace vx::common::chat {

class ChatProxyI;

// One chat window: binds a chat view to the chat's model and translation
// model under the chat's key. It renders the messages (names and plain texts
// escaped, bodies and translations reduced to the rich-text allow-list),
// shows the connection state with the connection panel, the typing line and
// the participants, and turns the attendee's actions into model calls and
// notifications. Text that the model could not send (not connected) stays in
// the input. Embedded in a location it has no input of its own: a tap opens
// the mobile input, whose text comes back here.
class ChatViewMediator : public infra::PopupMediator<ChatViewMediator, ChatView, CreateChatPayload>,
                         public flashproxy::chat::IsChatOwnerHandlerInterface,
                         public flashproxy::chat::UserJoinedChatListenerInterface,
                         public flashproxy::chat::UserLeftChatListenerInterface {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::CHAT_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    ChatViewMediator(infra::EntityPK pk, ChatView* view, QWidget* container, bool isPopup, PayloadPtr payload);

    ChatView* chatView() const { return typedView(); }
    // The name followed directly by the chat's key.
    QString specify(const QString& name) const { return name + pk().pk; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void closePopupHandler(platform::ui::Event* event = nullptr) override;

    void handleChatMessagesReceivedMessage(const QList<ChatMessage>& messages);
    void handleChatConnectedMessage();
    void handleChatTypingStatusReceivedMessage(const QList<ChatTypingStatus>& statuses);
    void handleChatRetryConnectionMessage();
    void handleCannotConnectMessage();
    void handleChatFDTOUpdated(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat);
    void handleChatClearedMessage();
    void handleUserJoinedChatMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                     const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& participant) override;
    void handleUserLeftChatMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                   const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& participant) override;
    void isChatOwnerHandleReturn(bool result) override;

    // The markup of one message as the conversation shows it.
    static QString entryHtml(const ChatMessage& message);

    const QString& connectingState() const { return _connectingState; }
    const QString& readyState() const { return _readyState; }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    // The names this window hears, each with its answer.
    static const platform::mvc::NotificationTable<ChatViewMediator>& notifications();
    std::shared_ptr<ChatProxyI> chatModel() const;
    QString ownSessionKey() const;
    QString ownUserPK() const;
    void updateParticipants();
    void updateBusinessCard();
    void enterState(const QString& state);
    // Send is drawn disabled while there is nothing to send or the input is off.
    void updateSendButton();
    void send();
    bool sendText(const QString& plain);
    void translateClicked();
    void openLanguages();
    void languagePicked();
    void closeLanguages();
    void usePair(bool withParticipants);

    std::shared_ptr<flashproxy::chat::ChatFDTO> _chatFDTO;
    bool _isBusinessCardHidden = false;
    bool _isPublic = false;
    bool _autoFocus = false;
    QString _connectingState = ChatView::CONNECTING_STATE;
    QString _readyState = ChatView::READY_STATE;
    std::optional<TranslationLanguage> _selectedTranslationLanguage;
    QString _lastMessage;
    bool _languagesFilled = false;
};

} // namespace vx::common::chat
