#pragma once

#include <QString>

// The files feature joins its short names to this package directly, without
// the "_" the rest of the client puts between them.
#define VX_FILES_POSTFIX "com.kestrova.webcast.files.FilesNotificationNames"

namespace vx::attendee::files {

// What the files command answers, and the rating it announces.
class FilesNotificationNames {
public:
    // Body: QList<std::shared_ptr<FileFDTO>>, or none for the current webcast's files.
    static inline const QString SHOW_FILES = QStringLiteral("showFiles" VX_FILES_POSTFIX);
    // Body: std::shared_ptr<FileFDTO>.
    static inline const QString SHOW_FILE_DESCRIPTION = QStringLiteral("showFileDescription" VX_FILES_POSTFIX);
    // Body: std::shared_ptr<RatingEvent>, the row's vote.
    static inline const QString RATE_FILE = QStringLiteral("rateFile" VX_FILES_POSTFIX);
    // Body: std::shared_ptr<FileFDTO>, the rated file with its new rating.
    static inline const QString FILE_RATING_UPDATED = QStringLiteral("fileRatingUpdated" VX_FILES_POSTFIX);
    // Body: std::shared_ptr<LinkFDTO>, the file's link as viewFile answers it.
    static inline const QString VIEW_FILE = QStringLiteral("viewFile" VX_FILES_POSTFIX);
};

} // namespace vx::attendee::files
