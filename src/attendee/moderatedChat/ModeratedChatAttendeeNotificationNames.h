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
    // Body: the chat's files (QList<std::shared_ptr<FileFDTO>>). The files
    // feature joins its short names to this package without a "_".
    static inline const QString SHOW_FILES = QStringLiteral("showFilescom.kestrova.webcast.files.FilesNotificationNames");
    // Body: the rated file with its new rating (std::shared_ptr<FileFDTO>).
    static inline const QString FILE_RATING_UPDATED =
        QStringLiteral("fileRatingUpdatedcom.kestrova.webcast.files.FilesNotificationNames");
};

} // namespace vx::attendee::moderatedChat
