#pragma once

#include "common/infra/model/BaseFMSConnection.h"
#include "platform/amf/Value.h"

namespace vx::common::chat {

// What the chat server sent to one chat.
struct FMSChatData {
    QString type;
    QList<platform::amf::Value> messages;
    QList<platform::amf::Value> listOfUsers;
    QString timestamp;
    QString chatPk;
    QString userPk;
    QString clientID;
};

// An event of a chat connection: its type is the kind's name followed
// directly by the chat key ("onGetMsg" + key), so each chat hears its own.
struct FMSChatEvent {
    static inline const QString ON_INITIALIZED = QStringLiteral("onInitialized");
    // initChatResult without success: the chat server refused the chat.
    static inline const QString ON_INIT_REFUSED = QStringLiteral("onInitRefused");
    static inline const QString ON_GET_MSG = QStringLiteral("onGetMsg");
    static inline const QString ON_TYPING_STATUS = QStringLiteral("onTypingStatus");
    static inline const QString ON_SET_HISTORY = QStringLiteral("onSetHistory");
    static inline const QString ON_USER_LIST = QStringLiteral("onUserList");
    static inline const QString ON_ADD_USER = QStringLiteral("onAddUser");
    static inline const QString ON_REMOVE_USER = QStringLiteral("onRemoveUser");
    static inline const QString ON_ADD_TYPING = QStringLiteral("onAddTyping");
    static inline const QString ON_REMOVE_TYPING = QStringLiteral("onRemoveTyping");
    static inline const QString CLEAR_CHAT_APPROVED = QStringLiteral("clearChatApproved");

    QString type;
    FMSChatData chatData;
};

// The connection to one chat server address, found by the media-server hunt,
// with the chat server's calls both ways. Calls to the server go only while
// a connection is active; otherwise they are dropped.
class ChatConnection : public infra::BaseFMSConnection {
    Q_OBJECT

public:
    ChatConnection(QString chatUrl, QList<infra::PortAndProtocol> ports, QObject* parent = nullptr);
    ~ChatConnection() override;

    const QString& chatUrl() const { return _chatUrl; }

    // Calls on the chat server.
    void initChat(const QString& chatKey, const QString& userKey, const QString& sessionSuffix,
                  const QString& displayName, const QString& firstName, const QString& avatarUrl, const QString& md5,
                  const QString& eventId);
    void requestUsersList(const QString& chatKey);
    void startTyping(const QString& chatKey);
    void stopTyping(const QString& chatKey);
    void startTranslate(const QString& chatKey, const std::optional<QString>& first = {},
                        const std::optional<QString>& second = {});
    void stopTranslate(const QString& chatKey);
    void sendMessage(const QString& chatKey, const QString& text);
    void sendSystemMessage(const QString& chatKey, const QString& text);
    void closeChat(const QString& chatKey);
    void clearChat(const QString& chatKey);

    // Calls from the chat server.
    void initChatResult(const QString& chatKey, bool success);
    void msgFromSrvr(const QString& chatKey, const platform::amf::Value& messages);
    void getUserListResult(const QString& chatKey, const platform::amf::Value& users);
    void addToUserList(const QString& chatKey, const platform::amf::Value& user);
    void removeFromUserList(const QString& chatKey, const platform::amf::Value& user);
    void addTypingStatus(const QString& chatKey, const platform::amf::Value& entry);
    void removeTypingStatus(const QString& chatKey, const platform::amf::Value& entry);
    void clearChatApproved(const QString& chatKey);

signals:
    void chatEvent(const vx::common::chat::FMSChatEvent& event);

private:
    void callServer(const QString& name, const QList<platform::amf::Value>& args);
    void raise(const QString& kind, const QString& chatKey, QList<platform::amf::Value> messages = {},
               QList<platform::amf::Value> users = {});

    QString _chatUrl;
};

} // namespace vx::common::chat
