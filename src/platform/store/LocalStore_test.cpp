#include "platform/store/LocalStore.h"

#include "platform/amf/Amf3Writer.h"
#include "platform/logging/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::platform;
using runtime::LocalStore;

namespace {

struct WarningRecorder : logging::LogTarget {
    QStringList lines;
    void logEvent(const logging::LogEvent& event) override
    {
        if (event.level == logging::LogLevel::Warn && event.category == QLatin1String("vx.platform.runtime.LocalStore"))
            lines << event.message;
    }
};

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_tmp.isValid());
        logging::Log::addTarget(warnings);
    }
    void TearDown() override { logging::Log::removeTarget(warnings); }

    QString root() const { return _tmp.path(); }
    QString dir() const { return root() + QStringLiteral("/stores"); }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(dir());
        QFile f(QDir(dir()).filePath(LocalStore::fileNameFor(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList filesInDir() const { return QDir(dir()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

    std::shared_ptr<WarningRecorder> warnings = std::make_shared<WarningRecorder>();

private:
    QTemporaryDir _tmp;
};

// Values of several kinds survive a flush and a fresh open of the same name.
TEST_F(LocalStoreTest, RoundTripsValuesThroughTheFile)
{
    {
        LocalStore store("prefs", dir());
        EXPECT_TRUE(store.data().isEmpty());
        EXPECT_TRUE(store.value("missing").isUndefined());
        store.setValue("selected", true);
        store.setValue("token", QStringLiteral("ab\u00e9c"));
        store.setValue("count", 2.5);
        auto list = std::make_shared<amf::Array>();
        list->dense = {amf::Value(1), amf::Value("x")};
        store.setValue("list", list);
        store.setValue("gone", false);
        EXPECT_TRUE(store.remove("gone"));
        ASSERT_TRUE(store.flush());
    }
    LocalStore reopened("prefs", dir());
    EXPECT_EQ(reopened.data().keys(), (QList<QString>{"count", "list", "selected", "token"}));
    EXPECT_TRUE(reopened.value("selected").toBool());
    EXPECT_EQ(reopened.value("token").toString(), QStringLiteral("ab\u00e9c"));
    EXPECT_EQ(reopened.value("count").toDouble(), 2.5);
    ASSERT_TRUE(reopened.value("list").array());
    EXPECT_EQ(reopened.value("list").array()->dense.size(), 2);
    EXPECT_EQ(reopened.value("list").array()->dense[1].toString(), "x");
    EXPECT_TRUE(warnings->lines.isEmpty());

    // Another name is another store.
    EXPECT_TRUE(LocalStore("other", dir()).data().isEmpty());
}

// A second flush replaces the file whole, and no temporary file stays behind.
TEST_F(LocalStoreTest, FlushReplacesTheFileAtomically)
{
    LocalStore store("s", dir());
    store.setValue("a", 1);
    store.setValue("b", 2);
    ASSERT_TRUE(store.flush());
    store.clear();
    store.setValue("c", 3);
    ASSERT_TRUE(store.flush());

    EXPECT_EQ(filesInDir(), QStringList{LocalStore::fileNameFor("s")});
    LocalStore reopened("s", dir());
    EXPECT_EQ(reopened.data().keys(), QList<QString>{"c"});
}

// A store whose path cannot be written reports failure, with a warning.
TEST_F(LocalStoreTest, FlushReportsAFailedWrite)
{
    QDir().mkpath(QDir(dir()).filePath(LocalStore::fileNameFor("blocked")));
    LocalStore store("blocked", dir());
    store.setValue("a", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(warnings->lines.isEmpty());
}

// Files the codec cannot read as a key-value record give an empty store and a
// warning, and the next flush writes a sound file over them.
TEST_F(LocalStoreTest, CorruptFileGivesAnEmptyStore)
{
    auto object = std::make_shared<amf::Object>();
    object->dynamic = true;
    object->members = {{"key", amf::Value("value")}};
    const QByteArray valid = amf::encodeAmf3(amf::Value(object));

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("\xff\xfe not amf at all", 18)},
        {"truncated record", valid.left(valid.size() - 3)},
        {"trailing bytes", valid + QByteArray("\x01", 1)},
        {"not a record", amf::encodeAmf3(amf::Value("just a text"))},
        {"huge length", QByteArray("\x06\xff\xff\xff\xff", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        warnings->lines.clear();
        writeFile("broken", c.bytes);
        LocalStore store("broken", dir());
        EXPECT_TRUE(store.data().isEmpty());
        EXPECT_EQ(warnings->lines.size(), 1);

        store.setValue("fresh", true);
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(LocalStore("broken", dir()).value("fresh").toBool());
    }
}

// An empty file is read as corrupt too; a file that is absent is simply a new store.
TEST_F(LocalStoreTest, EmptyFileWarnsAbsentFileDoesNot)
{
    writeFile("empty", QByteArray());
    EXPECT_TRUE(LocalStore("empty", dir()).data().isEmpty());
    EXPECT_EQ(warnings->lines.size(), 1);
    EXPECT_TRUE(LocalStore("absent", dir()).data().isEmpty());
    EXPECT_EQ(warnings->lines.size(), 1);
}

// The directory the store creates is the owner's alone, and so is the file,
// also when it replaces a file that others could read.
TEST_F(LocalStoreTest, FileAndDirectoryAreOwnerOnly)
{
    writeFile("private", QByteArray());
    QFile::setPermissions(QDir(dir()).filePath(LocalStore::fileNameFor("private")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther);
    QFile::setPermissions(dir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadOther | QFileDevice::ExeOther);
    LocalStore store("private", dir());
    store.setValue("token", "secret");
    ASSERT_TRUE(store.flush());

    // Permissions as the ls-style bits: the user's flags only.
    const auto userBits = [](const QString& path) {
        return QFileInfo(path).permissions()
            & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
               | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
               | QFileDevice::ExeOther);
    };
    EXPECT_EQ(userBits(store.filePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(userBits(dir()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A new store in a directory that does not exist yet.
    const QString nested = dir() + QStringLiteral("/deeper/still");
    LocalStore fresh("fresh", nested);
    fresh.setValue("a", 1);
    ASSERT_TRUE(fresh.flush());
    EXPECT_EQ(userBits(fresh.filePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(userBits(nested), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Names from outside never lead out of the storage directory, and distinct
// names never share a file.
TEST_F(LocalStoreTest, HostileNamesStayInsideTheDirectory)
{
    const QStringList names = {
        "../../escape", "..", ".", "", "a/b", "a\\b", "/etc/passwd", "yammer_token_../../x",
        QString::fromUtf8("nul\0byte", 8), ".hidden", "a_b", "a%5Fb", "a.b", "a%2Eb", QString(300, 'x'), QString(301, 'x'),
        "_" + QString(64, 'a'), "InitInfoProxy.localesSharedObject",
    };
    QSet<QString> fileNames;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString fileName = LocalStore::fileNameFor(name);
        EXPECT_FALSE(fileName.contains('/'));
        EXPECT_FALSE(fileName.contains('\\'));
        EXPECT_FALSE(fileName.startsWith('.'));
        EXPECT_LE(fileName.size(), 255);
        fileNames.insert(fileName);

        LocalStore store(name, dir());
        store.setValue("name", name);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(QFileInfo(store.filePath()).absolutePath(), QFileInfo(dir()).absoluteFilePath());
        EXPECT_EQ(LocalStore(name, dir()).value("name").toString(), name);
    }
    EXPECT_EQ(fileNames.size(), names.size());
    EXPECT_EQ(filesInDir().size(), names.size());
    EXPECT_TRUE(QDir(root()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Stores opened without a directory use the one set for the process.
TEST_F(LocalStoreTest, DefaultDirectoryCanBeRedirected)
{
    LocalStore::setStorageDirectory(dir());
    {
        LocalStore store("redirected");
        store.setValue("a", 1);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(filesInDir(), QStringList{LocalStore::fileNameFor("redirected")});
    LocalStore::setStorageDirectory({});
    EXPECT_NE(LocalStore::storageDirectory(), dir());
}

} // namespace
