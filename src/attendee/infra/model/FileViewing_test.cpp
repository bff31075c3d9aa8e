/*
 * Runs viewFile against the application facade, into which each test registers a recording file
 * service, the cached get-file proxy or both. A call that gets through shows as an entry in the
 * recorder's list, and a replay through callLastMethod() as a second entry with the same id and
 * holder. Leaving out one of the two proxies shows which of them viewFile can do without.
 */
#include "attendee/infra/model/FileViewing.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/CachedGetFileMethodProxy.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::files::ViewFileHandlerInterface;
using infra::InfraModelProxiesNames;

struct Asked {
    std::shared_ptr<ViewFileHandlerInterface> handler;
    double id = 0;
    QString holderPK;
};

// Records the files asked for; the other operations are not reached here.
class RecordingFiles : public infra::BaseProxy, public flashproxy::files::FileServiceInterface {
    VX_QUALIFIED_CLASS("test.attendee.RecordingFiles")
public:
    // Takes the name that viewFile looks up, so the lookup finds this recorder.
    RecordingFiles() : BaseProxy(InfraModelProxiesNames::FILES_PROXY) {}
    void viewFile(const std::shared_ptr<ViewFileHandlerInterface>& handler, double id, const QString& holderPK) override
    {
        asked.append({handler, id, holderPK});
    }
    // The operations that viewFile must not use fail the test when called, so a request sent to
    // the wrong one does not go unnoticed.
    void getFiles(const std::shared_ptr<flashproxy::files::GetFilesHandlerInterface>&) override { ADD_FAILURE(); }
    void rateFile(const std::shared_ptr<flashproxy::files::RateFileHandlerInterface>&, double, qint32,
                  const QString&) override { ADD_FAILURE(); }
    void removeFile(const std::shared_ptr<flashproxy::files::RemoveFileHandlerInterface>&, double,
                    const QString&) override { ADD_FAILURE(); }
    void getFileCategories(const std::shared_ptr<flashproxy::files::GetFileCategoriesHandlerInterface>&) override
    {
        ADD_FAILURE();
    }
    void sendFileToBriefcase(const std::shared_ptr<flashproxy::files::SendFileToBriefcaseHandlerInterface>&, double,
                             const QString&) override { ADD_FAILURE(); }
    void viewVideo(const std::shared_ptr<flashproxy::files::ViewVideoHandlerInterface>&, double,
                   const QString&) override { ADD_FAILURE(); }

    QList<Asked> asked;
};

class Viewer : public ViewFileHandlerInterface {
public:
    // The recorder never answers, so the handler matters only by its identity, which the first
    // test compares.
    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>&) override {}
};

class FileViewingTest : public ::testing::Test {
protected:
    void SetUp() override { facade = infra::ApplicationFacade::getInstance(); }
    // Proxies left registered could be found by the next test, and the last test depends on there
    // being no file service.
    void TearDown() override { facade->resetFacade(); }

    std::shared_ptr<RecordingFiles> registerFiles()
    {
        auto files = std::make_shared<RecordingFiles>();
        facade->registerProxy(files);
        return files;
    }
    std::shared_ptr<infra::CachedGetFileMethodProxy> registerCache()
    {
        auto cache = std::make_shared<infra::CachedGetFileMethodProxy>(InfraModelProxiesNames::CACHED_GET_FILE_PROXY);
        facade->registerProxy(cache);
        return cache;
    }

    std::shared_ptr<infra::ApplicationFacade> facade;
    const std::shared_ptr<ViewFileHandlerInterface> handler = std::make_shared<Viewer>();
};

// The call is asked once and remembered: the web view's open-in-browser asks
// again for the same file with the same handler.
TEST_F(FileViewingTest, AsksOnceAndTheCacheAsksAgain)
{
    const auto files = registerFiles();
    const auto cache = registerCache();
    // Gives the isEmpty() check below something to clear; otherwise it could pass on a page that
    // had been empty all along.
    cache->setLastMethodPage(QStringLiteral("stale"));

    EXPECT_TRUE(viewFile(*facade, handler, 42, QStringLiteral("holder-7")));
    ASSERT_EQ(files->asked.size(), 1);
    EXPECT_EQ(files->asked[0].id, 42);
    EXPECT_EQ(files->asked[0].holderPK, QStringLiteral("holder-7"));
    EXPECT_EQ(files->asked[0].handler, handler);
    EXPECT_TRUE(cache->lastMethodPage().isEmpty()) << "a new call forgets the old call's page";

    // Runs the remembered closure, so the list grows from one entry to two.
    cache->callLastMethod();
    ASSERT_EQ(files->asked.size(), 2);
    EXPECT_EQ(files->asked[1].id, 42);
    EXPECT_EQ(files->asked[1].holderPK, QStringLiteral("holder-7"));
}

// Without the cache (a client that never built the web view) the file is still asked for, once.
TEST_F(FileViewingTest, AsksAtOnceWithoutTheCache)
{
    const auto files = registerFiles();
    EXPECT_TRUE(viewFile(*facade, handler, 5, QStringLiteral("h")));
    EXPECT_EQ(files->asked.size(), 1);
}

// Without the file service nothing is asked, and the call remembered before stays.
TEST_F(FileViewingTest, WithoutTheFileServiceAsksNothingAndKeepsTheCachedCall)
{
    const auto cache = registerCache();
    int earlier = 0;
    // cacheMethod runs the callable at once as well as keeping it, so the counter is already 1
    // before viewFile is tried.
    cache->cacheMethod([&earlier] { ++earlier; });
    ASSERT_EQ(earlier, 1);

    EXPECT_FALSE(viewFile(*facade, handler, 5, QStringLiteral("h")));
    // Going from 1 to 2 shows that the earlier callable is still the remembered one; had viewFile
    // replaced it, the counter would stay at 1.
    cache->callLastMethod();
    EXPECT_EQ(earlier, 2);
}

} // namespace
} // namespace vx::attendee
