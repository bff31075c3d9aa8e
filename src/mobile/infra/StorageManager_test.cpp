#include "mobile/infra/StorageManager.h"

#include "platform/amf/Amf3Writer.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/store/ProtectedStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::mobile;
namespace amf = vx::platform::amf;
using vx::platform::runtime::MemoryProtectedStore;
using vx::platform::runtime::ProtectedStore;

namespace {

struct StorageManagerTest : ::testing::Test {
    std::shared_ptr<MemoryProtectedStore> store = std::make_shared<MemoryProtectedStore>();
    void SetUp() override { ProtectedStore::setInstance(store); }
    void TearDown() override { ProtectedStore::setInstance(nullptr); }
    QTemporaryDir tmp;
    QString dir() const { return tmp.path() + QStringLiteral("/data"); }
    const QString bundle = QStringLiteral("com.example.attendee");
    QString path() const { return QDir(dir()).filePath(bundle + QStringLiteral("_003_DB.dat")); }

    void writeRaw(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(dir());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

LaunchKeysPtr keys(const QString& eventPK, const QString& ticket = QStringLiteral("T"))
{
    return std::make_shared<LaunchKeys>(LaunchKeys{{"eventPK", eventPK}, {"ticket", ticket}, {"rpcUrl", QString()}});
}

} // namespace

// A new installation gets a file holding the default record, owner-only.
TEST_F(StorageManagerTest, FirstStartCreatesADefaultFile)
{
    StorageManager manager(dir(), bundle);
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_TRUE(manager.applicationData().isFirstLaunch);
    EXPECT_TRUE(manager.applicationData().recentEvents.isEmpty());
    EXPECT_FALSE(manager.applicationData().bounceBackData);
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(dir()).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

// A new process reads back the saved record; one map in several places is
// still one map, so a change to it shows everywhere.
TEST_F(StorageManagerTest, SavedRecordReadsBackWithSharedMaps)
{
    {
        StorageManager manager(dir(), bundle);
        ApplicationData& data = manager.applicationData();
        const auto loaded = keys("E2");
        data.recentEvents = {keys("E1"), loaded};
        data.lastInvokeParams = loaded;
        data.bounceBackData = loaded;
        data.isFirstLaunch = false;
        auto shared = manager.sharedObject();
        shared->member("data").object()->setMember("twitter", amf::Value("signed-in"));
        ASSERT_TRUE(manager.saveApplicationData());
    }
    StorageManager reread(dir(), bundle);
    ApplicationData& data = reread.applicationData();
    ASSERT_EQ(data.recentEvents.size(), 2);
    EXPECT_EQ(data.recentEvents[0]->value("eventPK"), "E1");
    EXPECT_EQ(*data.recentEvents[1], *keys("E2"));
    EXPECT_TRUE(data.recentEvents[1]->value("rpcUrl").isNull());
    EXPECT_EQ(data.bounceBackData.get(), data.recentEvents[1].get());
    EXPECT_EQ(data.lastInvokeParams.get(), data.recentEvents[1].get());
    EXPECT_NE(data.recentEvents[0].get(), data.recentEvents[1].get());
    EXPECT_FALSE(data.isFirstLaunch);
    EXPECT_EQ(reread.sharedObject()->member("data").object()->member("twitter").toString(), "signed-in");

    data.recentEvents[1]->insert("ticket", "");
    EXPECT_EQ(data.bounceBackData->value("ticket"), "");
}

// The file an earlier client wrote, its launch keys with their tickets in clear.
QByteArray plainTicketFile(const QStringList& eventPKs)
{
    auto recents = std::make_shared<amf::Array>();
    std::shared_ptr<amf::Array> last;
    for (const QString& eventPK : eventPKs) {
        last = std::make_shared<amf::Array>();
        last->assoc = {{"eventPK", amf::Value(eventPK)}, {"ticket", amf::Value("PLAIN-" + eventPK)},
                       {"eventName", amf::Value("Event " + eventPK)}};
        recents->dense.append(amf::Value(last));
    }
    auto record = std::make_shared<amf::Object>();
    record->alias = ApplicationData::ALIAS;
    const QList<std::pair<QString, amf::Value>> members{
        {"pendingAction", amf::Value::null()}, {"bounceBackData", amf::Value(last)},
        {"lastInvokeParams", amf::Value(last)}, {"isFirstLaunch", false},
        {"recentEvents", amf::Value(recents)}, {"clientSharedObject", amf::Value::null()},
        {"whiteBoardData", amf::Value::null()}};
    for (const auto& [name, value] : members) {
        record->sealed.append(name);
        record->members.append({name, value});
    }
    return amf::encodeAmf3(amf::Value(record));
}

// The saved file holds every launch key but the ticket, which the protected
// store holds; a new process reads the ticket back from the store, and a
// blanked ticket leaves the store.
TEST_F(StorageManagerTest, TheTicketIsKeptInTheProtectedStoreNotInTheFile)
{
    {
        StorageManager manager(dir(), bundle);
        manager.applicationData().recentEvents = {keys("E1", "SECRET-1"), keys("E2", "SECRET-2")};
        manager.applicationData().bounceBackData = manager.applicationData().recentEvents[1];
        ASSERT_TRUE(manager.saveApplicationData());
    }
    const QByteArray bytes = readRaw(path());
    EXPECT_FALSE(bytes.contains("SECRET")) << "no ticket in the data file";
    EXPECT_FALSE(bytes.contains("ticket"));
    EXPECT_TRUE(bytes.contains("E2"));
    EXPECT_EQ(store->records().value(StorageManager::ticketRecordName("E2")), "SECRET-2");

    StorageManager reread(dir(), bundle);
    ApplicationData& data = reread.applicationData();
    ASSERT_EQ(data.recentEvents.size(), 2);
    EXPECT_EQ(data.recentEvents[0]->value("ticket"), "SECRET-1");
    EXPECT_EQ(data.bounceBackData->value("ticket"), "SECRET-2");
    bool ran = false;
    reread.whenTicketsRead([&] { ran = true; });
    EXPECT_TRUE(ran) << "nothing is awaited once the store has answered";

    data.recentEvents[0]->insert("ticket", "");
    reread.saveApplicationData();
    EXPECT_FALSE(store->records().contains(StorageManager::ticketRecordName("E1")));
    EXPECT_TRUE(store->records().contains(StorageManager::ticketRecordName("E2")));
}

// A file of an earlier client: read once, its tickets move to the store and
// the file is written again without them; the keys in memory keep them.
TEST_F(StorageManagerTest, APlainTicketMovesToTheProtectedStoreOnce)
{
    writeRaw(path(), plainTicketFile({"E1", "E2"}));
    StorageManager manager(dir(), bundle);
    const ApplicationData& data = manager.applicationData();
    ASSERT_EQ(data.recentEvents.size(), 2);
    EXPECT_EQ(data.bounceBackData.get(), data.recentEvents[1].get());
    EXPECT_EQ(data.bounceBackData->value("ticket"), "PLAIN-E2");
    EXPECT_EQ(data.recentEvents[0]->value("eventName"), "Event E1");
    EXPECT_FALSE(readRaw(path()).contains("PLAIN-")) << "the file was written again without the tickets";
    EXPECT_TRUE(readRaw(path()).contains("Event E1"));
    EXPECT_EQ(store->records().value(StorageManager::ticketRecordName("E1")), "PLAIN-E1");
    EXPECT_EQ(store->records().value(StorageManager::ticketRecordName("E2")), "PLAIN-E2");

    StorageManager reread(dir(), bundle);
    EXPECT_EQ(reread.applicationData().recentEvents[1]->value("ticket"), "PLAIN-E2");
}

// A corrupt file, or one of another record, gives the default record and is
// replaced by a sound file; the start goes on.
TEST_F(StorageManagerTest, CorruptFileGivesTheDefaultRecord)
{
    ApplicationData other;
    other.isFirstLaunch = false;
    QByteArray wrongAlias = other.encode();
    wrongAlias.replace("ApplicationData", "SomethingElseXy");
    const QByteArray truncated = other.encode().left(20);
    for (const QByteArray& bad : {QByteArray("garbage"), QByteArray(), truncated, wrongAlias,
                                  amf::encodeAmf3(amf::Value("a string"))}) {
        writeRaw(path(), bad);
        StorageManager manager(dir(), bundle);
        EXPECT_TRUE(manager.applicationData().isFirstLaunch);
        EXPECT_TRUE(manager.applicationData().recentEvents.isEmpty());
        EXPECT_NO_THROW(ApplicationData::decode(readRaw(path())));
    }
}

// Files of another version are neither read nor touched.
TEST_F(StorageManagerTest, OtherVersionsAreIgnored)
{
    ApplicationData old;
    old.recentEvents = {keys("OLD")};
    const QString oldPath = QDir(dir()).filePath(bundle + QStringLiteral("_002_DB.dat"));
    writeRaw(oldPath, old.encode());
    StorageManager manager(dir(), bundle);
    EXPECT_TRUE(manager.applicationData().recentEvents.isEmpty());
    EXPECT_EQ(readRaw(oldPath), old.encode());
}

// Reading the shared object adds an empty "data" but saves nothing; setting it saves.
TEST_F(StorageManagerTest, SharedObject)
{
    StorageManager manager(dir(), bundle);
    const QByteArray before = readRaw(path());
    const auto shared = manager.sharedObject();
    ASSERT_TRUE(shared->member("data").object());
    EXPECT_TRUE(shared->member("data").object()->members.isEmpty());
    EXPECT_EQ(readRaw(path()), before);

    auto replacement = ApplicationData::emptyObject();
    replacement->setMember("data", amf::Value(ApplicationData::emptyObject()));
    replacement->member("data").object()->setMember("k", amf::Value(7));
    manager.setSharedObject(replacement);
    StorageManager reread(dir(), bundle);
    EXPECT_EQ(reread.sharedObject()->member("data").object()->member("k").toInt(), 7);
}

// A context's manager reads the file where the storage directory points when
// it is first asked for, and keeps what it holds until a reset, after which
// it reads the file anew from the directory then in force; another context
// has a manager of its own.
TEST_F(StorageManagerTest, EachContextReadsTheFileOnFirstUse)
{
    using vx::platform::runtime::StorageDirectory;
    StorageDirectory::setOverride(dir());
    vx::platform::mvc::ClientContext context;
    StorageManager& first = StorageManager::getInstance(context);
    EXPECT_EQ(&StorageManager::getInstance(context), &first);
    EXPECT_TRUE(first.filePath().startsWith(dir()));
    first.applicationData().isFirstLaunch = false;

    vx::platform::mvc::ClientContext other;
    EXPECT_NE(&StorageManager::getInstance(other), &first);
    EXPECT_TRUE(StorageManager::getInstance(other).applicationData().isFirstLaunch) << "the change was not saved";

    first.saveApplicationData();
    EXPECT_TRUE(StorageManager::getInstance(other).applicationData().isFirstLaunch) << "read once, when made";
    StorageManager::resetInstance(context);
    EXPECT_FALSE(StorageManager::getInstance(context).applicationData().isFirstLaunch) << "read anew after a reset";

    const QString moved = tmp.path() + QStringLiteral("/moved");
    StorageDirectory::setOverride(moved);
    StorageManager::resetInstance(context);
    EXPECT_TRUE(StorageManager::getInstance(context).filePath().startsWith(moved));
    EXPECT_TRUE(StorageManager::getInstance(context).applicationData().isFirstLaunch);
    StorageDirectory::setOverride({});
}
