/*
 * Holds the string keys of the moderated chat's notifications, each an action word followed by one
 * shared postfix.
 */
#pragma once

#include <QString>

// A macro rather than a constant because QStringLiteral needs a literal at compile time:
// "start_up" and this one join into a single string.
#define VX_MODERATED_CHAT_POSTFIX "_com.kestrova.attendee.moderatedChat.ModeratedChatAttendeeNotificationNames"

namespace vx::attendee::moderatedChat {

class ModeratedChatAttendeeNotificationNames {
public:
    // Body: the module (QWidget*).
    static inline const QString START_UP = QStringLiteral("start_up" VX_MODERATED_CHAT_POSTFIX);
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_MODERATED_CHAT_POSTFIX);
    // Body: the chat's summary (std::shared_ptr<WebcastSummaryFDTO>).
    static inline const QString SHOW_SUMMARY = QStringLiteral("show_summary" VX_MODERATED_CHAT_POSTFIX);
};

} // namespace vx::attendee::moderatedChat
