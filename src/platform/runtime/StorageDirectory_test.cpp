#include "platform/runtime/StorageDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vx::platform::runtime::StorageDirectory;

namespace {
constexpr QFileDevice::Permissions OWNER_RW = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OWNER_RWX = OWNER_RW | QFileDevice::ExeOwner;
// What QFileInfo reports besides the Unix bits.
constexpr QFileDevice::Permissions UNIX_BITS = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace

// A write into a missing directory makes it, owner-only, and the file owner-only;
// a second write replaces the content whole and leaves no temporary file behind.
TEST(StorageDirectoryTest, WritesPrivateFilesAtomically)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/app/data");
    const QString path = dir + QStringLiteral("/record.dat");
    ASSERT_TRUE(StorageDirectory::writePrivateFile(path, QByteArrayLiteral("first, longer content")));
    ASSERT_TRUE(StorageDirectory::writePrivateFile(path, QByteArrayLiteral("second")));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("second"));
    EXPECT_EQ(QFileInfo(path).permissions() & UNIX_BITS, OWNER_RW);
    EXPECT_EQ(QFileInfo(dir).permissions() & UNIX_BITS, OWNER_RWX);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"record.dat"});
}

// A file that cannot be replaced (a directory stands in its place) fails with a
// reason and leaves what was there.
TEST(StorageDirectoryTest, FailedWriteKeepsTheOldContentAndSaysWhy)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkpath(path));
    QString error;
    EXPECT_FALSE(StorageDirectory::writePrivateFile(path, QByteArrayLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The override replaces the application's directory until it is cleared.
TEST(StorageDirectoryTest, OverrideAndBack)
{
    const QString standard = StorageDirectory::path();
    StorageDirectory::setOverride(QStringLiteral("/tmp/elsewhere"));
    EXPECT_EQ(StorageDirectory::path(), QStringLiteral("/tmp/elsewhere"));
    StorageDirectory::setOverride({});
    EXPECT_EQ(StorageDirectory::path(), standard);
}
