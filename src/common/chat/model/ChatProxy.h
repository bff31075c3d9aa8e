#pragma once

#include "common/chat/model/ChatConnection.h"
#include "common/chat/model/interfaces/ChatProxyI.h"
#include "common/infra/model/CheckList.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "proxy/flashproxy/features/chat/pub/handlers/ChatServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::flashproxy::user {
struct UserInfoFDTO;
}

namespace vx::common::chat {

class TranslateProxyI;

// The model of one open chat. It finds the chat server address through the
// chat service, attaches to the shared connection of that address, joins the
// chat on the platform server and then on the chat server, and keeps the
// history, the others who type and the connection's state. It reports through
// ChatProducerNotificationNames with the chat's key appended.
class ChatProxy : public infra::BaseProxy,
                  public ChatProxyI,
                  public flashproxy::chat::JoinChatHandlerInterface,
                  public flashproxy::chat::GetChatURLHandlerInterface,
                  public flashproxy::user::GetMyUserInfoHandlerInterface,
                  public TranslateHandlerI {
    VX_QUALIFIED_CLASS("com.kestrova.common.chat.model.ChatProxy")
public:
    static constexpr int TYPING_INTERVAL = 10'000;
    // A member's typing mark ends with the member's stop report. One whose
    // stop never comes (the member's connection dropped, the server lost it)
    // lapses once no report about it has come for this long: a client
    // reports its stop 10 s after the last keystroke, so a mark a minute old
    // is stale.
    static constexpr int TYPING_LAPSE = 6 * TYPING_INTERVAL;
    static constexpr int MAX_RETRY_ATTEMPTS = 1;
    static constexpr int MAX_MESSAGES_FOR_TRANSLATION = 40;
    static constexpr int MAX_CHARS_FOR_TRANSLATION = 2000;
    static inline const QString GET_USER_DETAILS = QStringLiteral("get_user_details");
    static inline const QString GET_MD5 = QStringLiteral("get_md5");
    static inline const QString COULD_NOT_TRANSLATE = QStringLiteral("Could not translate");
    // How long the chat's address, the join's answers and the chat server's
    // confirmation may take before the chat gives up ("cannot_connect").
    static constexpr int JOIN_TIMEOUT = 20'000;

    explicit ChatProxy(ChatEntityPK chatPK);
    ~ChatProxy() override;

    void onRemove() override;

    // ChatProxyI
    const ChatEntityPK& chatPK() const override { return _chatPK; }
    void connect() override;
    void startTyping() override;
    void stopTyping() override;
    void startTranslate() override;
    void stopTranslate() override;
    bool sendMessage(const QString& text) override;
    bool sendSystemMessage(const QString& text) override;
    void reconnectToUrl(const QString& chatServerAddress) override;
    void closeChat() override;
    void clearChat() override;
    bool isConnected() const override;
    QString chatStatus() const override { return _chatStatus; }
    const QList<ChatMessage>& history() const override { return _history; }
    std::optional<TranslationLanguage> toLanguage() const override { return _toLanguage; }
    void setToLanguage(const std::optional<TranslationLanguage>& language) override { _toLanguage = language; }
    bool isEverStarted() const override { return _isEverStarted; }
    void translateHistory() override;

    void requestUsersList();
    const std::shared_ptr<ChatConnection>& chatConnection() const { return _chatConnection; }
    int retryAttempts() const { return _retryAttempts; }

    // Answers.
    void getChatURLHandleReturn(const QString& chatServerAddress) override;
    void joinChatHandleReturn(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat) override;
    void getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& userInfo) override;
    void translateReturn(const QString& text) override;
    void translateFault(const QString& name, const QString& message) override;

private:
    bool isUp() const;
    void send(const QString& name, std::any body = {});
    void attach(const QString& chatServerAddress);
    void detach();
    void listenForConnect();
    void cannotConnect();
    void armJoinWatch();
    void passOn(const QString& text, bool failed);
    void onConnectionEvent(const infra::BaseFMSConnectionEvent& event);
    void onChatEvent(const FMSChatEvent& event);
    void join();
    void checkOff(const QString& task);
    void onMessages(const QList<platform::amf::Value>& entries);
    void onTyping(const platform::amf::Value& entry, bool started);
    void reportTypers();
    void dropLapsedTypers();
    void translationStep();
    void handOn(const QList<ChatMessage>& messages);
    std::shared_ptr<TranslateProxyI> translator() const;
    QString ownUserKey() const;

    ChatEntityPK _chatPK;
    std::shared_ptr<ChatConnection> _chatConnection;
    QList<ChatMessage> _history;
    QList<ChatMessage> _pendingForTranslation;
    std::optional<TranslationLanguage> _toLanguage;
    // Others who type: one mark per member and session, however often the
    // member reports a start.
    struct Typer {
        ChatTypingStatus status;
        quint64 order = 0;    // when the mark began: the list keeps the order reported
        qint64 lapsesAt = 0;  // the scheduler's time past which the mark lapses
    };
    QHash<QString, Typer> _typersList; // by typerMark()
    quint64 _typersBegun = 0;
    bool _typingReportDue = false; // a report of this turn is still to be passed on
    std::unique_ptr<platform::runtime::Timer> _typersLapse;
    std::optional<infra::CheckList> _checkList;
    std::shared_ptr<flashproxy::user::UserInfoFDTO> _userDetails;
    QString _md5;
    int _retryAttempts = 0;
    bool _isEverStarted = false;
    bool _chatInitialized = false;
    QString _chatStatus = ChatStatusConstants::NEVER_CONNECTED;
    std::unique_ptr<platform::runtime::Timer> _typingTimer;
    // Listens on the connection; dropping it detaches every listener at once.
    std::unique_ptr<QObject> _listening;
    bool _waitingForConnect = false; // the next ON_CONNECT joins
    bool _translating = false;       // a translation of the pending head is asked for
    int _joinAttempt = 0;            // the join watch that counts; older ones are void
};

} // namespace vx::common::chat
