#pragma once

#include <QString>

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

// Names of neighbours that are not built yet; each moves to its owner's own
// constant once that library exists.
class ModeratedChatPeerNames {
public:
    // Body: the chat's files (QList<std::shared_ptr<FileFDTO>>).
    static inline const QString SHOW_FILES = QStringLiteral("showFiles_com.kestrova.attendee.files.FilesNotificationNames");
};

} // namespace vx::attendee::moderatedChat
