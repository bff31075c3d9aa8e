#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace vx::test {

// Where gallery tests put their pictures: "gallery" in the build directory,
// the nearest ancestor of the test binary that holds the CMake cache (or the
// binary's own directory when there is none).
inline QString galleryDirectory()
{
    QDir dir(QCoreApplication::applicationDirPath());
    while (!dir.exists(QStringLiteral("CMakeCache.txt")) && dir.cdUp()) {
    }
    if (!dir.exists(QStringLiteral("CMakeCache.txt")))
        dir = QDir(QCoreApplication::applicationDirPath());
    const QString path = dir.filePath(QStringLiteral("gallery"));
    QDir().mkpath(path);
    return path;
}

} // namespace vx::test
