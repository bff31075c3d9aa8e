#include "platform/runtime/StorageDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vx::platform::runtime {

namespace {

QString& directoryOverride()
{
    static QString dir;
    return dir;
}

constexpr QFileDevice::Permissions OWNER_FILE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OWNER_DIR = OWNER_FILE | QFileDevice::ExeOwner;

} // namespace

QString StorageDirectory::path()
{
    if (!directoryOverride().isEmpty())
        return directoryOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void StorageDirectory::setOverride(const QString& directory)
{
    directoryOverride() = directory;
}

bool StorageDirectory::ensurePrivate(const QString& directory)
{
    if (directory.isEmpty())
        return false;
    QDir dir(directory);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;
    QFile::setPermissions(directory, OWNER_DIR);
    return true;
}

bool StorageDirectory::writePrivateFile(const QString& filePath, const QByteArray& bytes, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString directory = QFileInfo(filePath).absolutePath();
    if (!ensurePrivate(directory))
        return fail(QStringLiteral("cannot create %1").arg(directory));

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The temporary file becomes the file: restrict it before any byte is in it.
    file.setPermissions(OWNER_FILE);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace vx::platform::runtime
