#pragma once

#include <QByteArray>
#include <QString>

namespace vx::platform::runtime {

// The application's private storage directory and the one way files are
// written into it: atomically, readable and writable by the owner only.
class StorageDirectory {
public:
    StorageDirectory() = delete;

    // QStandardPaths::AppDataLocation, or the directory a test set.
    static QString path();
    // An empty path goes back to the application's data directory.
    static void setOverride(const QString& directory);

    // Creates the directory when missing and restricts it to its owner
    // (0700); false when it cannot be created.
    static bool ensurePrivate(const QString& directory);

    // Replaces the file with the bytes: written to a temporary file that is
    // restricted to its owner (0600) before any byte is in it, then renamed
    // over the old one, so that a crash leaves either the old or the new
    // content. The directory is made private too. On failure the old file is
    // untouched and `error`, when given, says why.
    static bool writePrivateFile(const QString& filePath, const QByteArray& bytes, QString* error = nullptr);
};

} // namespace vx::platform::runtime
