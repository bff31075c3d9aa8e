#pragma once

#include "common/chat/model/TranslationLanguage.h"

#include <QList>
#include <QString>

#include <cmath>
#include <optional>

namespace vx::platform::amf {
class Value;
}

namespace vx::common::chat {

// One message as the chat window shows it, made from the chat server's entry.
struct ChatMessage {
    // The longest text kept of a received message: a message typed at the
    // input's bound fits even with every character escaped; the chat server
    // relays whatever it is sent, so longer texts are cut.
    static constexpr int MAX_TEXT_CHARS = 12'000;
    // The newest messages a chat keeps, in its model and in its window:
    // older ones leave both.
    static constexpr int KEPT_MESSAGES = 200;

    QString userPK;
    QString userDisplayName;
    double time = NAN; // milliseconds since 1970 UTC
    QString text;      // rich text in the chat's HTML subset
    // Set by the chat's translation: the translated text with its language;
    // "Could not translate" without a language when it failed (too long, the
    // service failed or timed out); both empty for a message passed on as it
    // is (own messages, no language chosen, too many waiting). Only a message
    // with a language shows "Translated into".
    QString translatedText;
    std::optional<TranslationLanguage> translationLanguage;

    // From the server's entry (callingUserPK, display_name, newMessageTime, text).
    static ChatMessage fromEntry(const platform::amf::Value& entry);
};

// Somebody else who types, from the server's typing entry.
struct ChatTypingStatus {
    QString userPK;
    QString displayName;
    QString firstName;
    double timestamp = NAN;

    static ChatTypingStatus fromEntry(const platform::amf::Value& entry);
};

// A named member of a server entry (an object), Null when absent; as text.
platform::amf::Value entryMember(const platform::amf::Value& entry, const QString& name);
QString entryText(const platform::amf::Value& entry, const QString& name);

// The user key of a typing entry: "userPk", else "userPK".
QString typerKeyOf(const platform::amf::Value& entry);

// The states of a chat's connection.
struct ChatStatusConstants {
    static inline const QString NEVER_CONNECTED = QStringLiteral("never_connected");
    static inline const QString CONNECTING = QStringLiteral("connecting");
    static inline const QString CONNECTED = QStringLiteral("connected");
    static inline const QString RETRYING_CONNECTION = QStringLiteral("retrying_connection");
    static inline const QString CANNOT_CONNECT = QStringLiteral("cannot_connect");
    static inline const QString CHAT_DECLINED = QStringLiteral("chat_declined");
};

} // namespace vx::common::chat
