#include "mobile/infra/view/components/BandwidthTest.h"

#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/components/SelfTest.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/ImageLoader.h"
#include "testsupport/ClosedPort.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using vx::mobile::BandwidthTest;
using vx::mobile::SelfTest;
using vx::mobile::ShellSettings;
using vx::platform::runtime::VirtualClock;
using vx::platform::ui::Event;
using vx::test::spinUntil;

namespace {

// Serves a picture on loopback. Each answer waits: the test sends its status
// and headers, then its body, moving the clock before and between them.
struct ImageServer {
    static inline const QString PATH = QStringLiteral("/img/test.jpg");

    explicit ImageServer(QString path = PATH)
    {
        server.route(path, [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            queries << request.url().query();
            const qsizetype index = queries.size() - 1;
            if (index == failAt) {
                responder.write(QHttpServerResponder::StatusCode::NotFound);
                return;
            }
            held.push_back({std::make_unique<QHttpServerResponder>(std::move(responder)), sizes.value(index, 1000)});
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    QString address(const QString& path = PATH) const { return QStringLiteral("http://127.0.0.1:%1").arg(port) + path; }

    // Whether request number `index` (from 0) is the newest and waits.
    bool waiting(qsizetype index) const { return queries.size() == index + 1 && !held.empty(); }
    // Sends the newest waiting answer's status and headers.
    void open()
    {
        Held& answer = held.back();
        answer.responder->writeStatusLine(QHttpServerResponder::StatusCode::Ok);
        answer.responder->writeHeaders(
            {{"Content-Type", "image/jpeg"}, {"Content-Length", QByteArray::number(answer.size)}});
        answer.responder->writeBody("", 0); // ends the headers, which go out now
    }
    // Sends the newest waiting answer's body.
    void release()
    {
        Held answer = std::move(held.back());
        held.pop_back();
        answer.responder->writeBody(QByteArray(answer.size, 'x'));
    }

    struct Held {
        std::unique_ptr<QHttpServerResponder> responder;
        qint64 size;
    };
    QHttpServer server;
    QList<qint64> sizes;
    qsizetype failAt = -1;
    QStringList queries;
    std::vector<Held> held;
    quint16 port = 0;
};

// Answers download number `index`: `latencyMs` pass before its headers go
// out and `elapsedMs` between its opening and its body.
testing::AssertionResult answerDownload(ImageServer& server, BandwidthTest& test, VirtualClock& clock, qsizetype index,
                                        qint64 elapsedMs, qint64 latencyMs = 0)
{
    if (!spinUntil([&] { return server.waiting(index); }))
        return testing::AssertionFailure() << "download " << index << " was not asked for";
    clock.advance(latencyMs);
    server.open();
    if (!spinUntil([&] { return test.startTime() != -1; }))
        return testing::AssertionFailure() << "download " << index << " did not open";
    clock.advance(elapsedMs);
    const qsizetype before = test.speeds().size();
    server.release();
    if (!spinUntil([&] { return test.speeds().size() == before + 1; }))
        return testing::AssertionFailure() << "download " << index << " did not complete";
    return testing::AssertionSuccess();
}

// Counts what the test under watch dispatches.
struct Reports {
    explicit Reports(BandwidthTest& test)
    {
        test.addEventListener(QString::fromLatin1(BandwidthTest::COMPLETE), nullptr,
                              [this, &test](Event&) { completedAt << test.speeds().size(); });
        test.addEventListener(QString::fromLatin1(BandwidthTest::IO_ERROR), nullptr, [this](Event& event) {
            errors << event.dataAs<QString>();
            errorTypes << event.type();
        });
    }
    QList<qsizetype> completedAt; // the number of speeds at each completion
    QStringList errors;
    QStringList errorTypes;
};

// Whether every download asked for has been answered and its answer handled.
// The server holds each download until the test releases it, so waiting for
// this after a run fails (at the hang bound) should a download start that
// none should.
bool downloadsSettled()
{
    return vx::test::allAnswered(*vx::platform::ui::ImageLoader::shared().network());
}

} // namespace

// Each download's speed comes from its size and the time from its opening to
// its end (not from its request), rounded down; the run's average of the
// three is rounded down too. numOfTests set beforehand changes nothing, and
// every address carries the clock as its query while imagePath stays as given.
TEST(BandwidthTestTest, MeasuresThreeDownloadsAndAveragesThem)
{
    struct Case {
        const char* name;
        QList<qint64> sizes;
        QList<qint64> elapsedMs;
        qint64 latencyMs; // before each opening; not counted
        uint presetNumOfTests;
        QList<qint64> speeds;
        double average;
    };
    const Case cases[] = {
        {"even", {250'000, 250'000, 250'000}, {2000, 2000, 2000}, 0, 3, {1000, 1000, 1000}, 1000},
        {"average rounded down", {250'000, 375'000, 437'500}, {2000, 2000, 2000}, 0, 3, {1000, 1500, 1750}, 1416},
        // 8000 / 3 ms; then an end in the opening's millisecond counts as 1 ms.
        {"speeds rounded down, same millisecond", {1000, 1000, 1000}, {3, 0, 8}, 0, 3, {2666, 8000, 1000}, 3888},
        {"slow to open", {250'000, 250'000, 250'000}, {2000, 2000, 2000}, 3000, 3, {1000, 1000, 1000}, 1000},
        {"preset fewer", {250'000, 250'000, 250'000}, {2000, 2000, 2000}, 0, 1, {1000, 1000, 1000}, 1000},
        {"preset more", {250'000, 250'000, 250'000}, {2000, 2000, 2000}, 0, 5, {1000, 1000, 1000}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::test::ScopedVirtualClock clock;
        ImageServer server;
        server.sizes = c.sizes;
        BandwidthTest test(server.address());
        Reports reports(test);
        EXPECT_TRUE(std::isnan(test.downloadSpeed()));

        test.setNumOfTests(c.presetNumOfTests);
        test.startBandwidthCheck();
        EXPECT_EQ(test.numOfTests(), 3u);
        QStringList expectedQueries;
        for (qsizetype i = 0; i < 3; ++i) {
            expectedQueries << QString::number(clock.currentTimeMs());
            EXPECT_EQ(test.downloadSpeed(), 0);
            EXPECT_TRUE(reports.completedAt.isEmpty());
            ASSERT_TRUE(answerDownload(server, test, clock, i, c.elapsedMs[i], c.latencyMs));
        }
        ASSERT_TRUE(spinUntil([&] { return !reports.completedAt.isEmpty(); }));
        EXPECT_EQ(test.speeds(), c.speeds);
        EXPECT_EQ(test.downloadSpeed(), c.average);
        EXPECT_EQ(reports.completedAt, QList<qsizetype>{3});
        EXPECT_TRUE(reports.errors.isEmpty());
        EXPECT_EQ(server.queries, expectedQueries);
        EXPECT_EQ(test.imagePath(), server.address());
        ASSERT_TRUE(spinUntil(downloadsSettled, &clock));
        EXPECT_EQ(server.queries.size(), 3) << "no fourth download";
    }
}

// The first failing download ends the run with -1 and the loader's error
// event; no completion is reported and no later download starts.
TEST(BandwidthTestTest, IoErrorEndsTheRun)
{
    for (const qsizetype failAt : {0, 1, 2}) {
        SCOPED_TRACE(failAt);
        vx::test::ScopedVirtualClock clock;
        ImageServer server;
        server.failAt = failAt;
        BandwidthTest test(server.address());
        Reports reports(test);

        test.startBandwidthCheck();
        for (qsizetype i = 0; i < failAt; ++i)
            ASSERT_TRUE(answerDownload(server, test, clock, i, 100));
        ASSERT_TRUE(spinUntil([&] { return !reports.errors.isEmpty(); }));
        EXPECT_EQ(test.downloadSpeed(), -1);
        EXPECT_EQ(reports.errorTypes, QStringList{QString::fromLatin1(BandwidthTest::IO_ERROR)});
        EXPECT_FALSE(reports.errors.first().isEmpty()) << "the reason is passed on";
        ASSERT_TRUE(spinUntil(downloadsSettled, &clock));
        EXPECT_TRUE(reports.completedAt.isEmpty());
        EXPECT_EQ(reports.errors.size(), 1);
        EXPECT_EQ(server.queries.size(), failAt + 1) << "no download after the failing one";
    }
}

// An unreachable host fails the first download like an error answer.
TEST(BandwidthTestTest, UnreachableHostFails)
{
    const vx::test::ClosedPort closed;
    ASSERT_TRUE(closed.isValid());
    BandwidthTest test(QStringLiteral("http://127.0.0.1:%1/img/test.jpg").arg(closed.port()));
    Reports reports(test);
    test.startBandwidthCheck();
    ASSERT_TRUE(spinUntil([&] { return !reports.errors.isEmpty(); }));
    EXPECT_EQ(test.downloadSpeed(), -1);
    EXPECT_TRUE(reports.completedAt.isEmpty());
}

// Starting again in the middle of a run drops the download under way: only
// the new run's three downloads count, and it completes once.
TEST(BandwidthTestTest, RestartDuringARunBeginsAFreshRun)
{
    vx::test::ScopedVirtualClock clock;
    ImageServer server;
    server.sizes = {125'000, 1, 250'000, 250'000, 250'000};
    BandwidthTest test(server.address());
    Reports reports(test);

    test.startBandwidthCheck();
    ASSERT_TRUE(answerDownload(server, test, clock, 0, 1000));
    EXPECT_EQ(test.speeds(), QList<qint64>{1000});
    ASSERT_TRUE(spinUntil([&] { return server.waiting(1); }));
    server.open();
    ASSERT_TRUE(spinUntil([&] { return test.startTime() != -1; }));

    test.startBandwidthCheck();
    EXPECT_TRUE(test.speeds().isEmpty());
    EXPECT_EQ(test.downloadSpeed(), 0);
    for (qsizetype i = 2; i < 5; ++i)
        ASSERT_TRUE(answerDownload(server, test, clock, i, 2000));
    // The dropped download's late answer changes nothing.
    server.release();
    ASSERT_TRUE(spinUntil(downloadsSettled, &clock));
    EXPECT_EQ(test.speeds(), (QList<qint64>{1000, 1000, 1000}));
    EXPECT_EQ(test.downloadSpeed(), 1000);
    EXPECT_EQ(reports.completedAt, QList<qsizetype>{3});
    EXPECT_TRUE(reports.errors.isEmpty());
}

// Lowering numOfTests to 0 during a run ends it after the current download
// with a finite average instead of a division by zero.
TEST(BandwidthTestTest, NumOfTestsLoweredToZeroDuringARun)
{
    vx::test::ScopedVirtualClock clock;
    ImageServer server;
    server.sizes = {250'000, 500'000};
    BandwidthTest test(server.address());
    Reports reports(test);

    test.startBandwidthCheck();
    ASSERT_TRUE(answerDownload(server, test, clock, 0, 2000));
    test.setNumOfTests(0);
    ASSERT_TRUE(answerDownload(server, test, clock, 1, 2000));
    ASSERT_TRUE(spinUntil([&] { return !reports.completedAt.isEmpty(); }));
    EXPECT_EQ(test.downloadSpeed(), 1500);
    ASSERT_TRUE(spinUntil(downloadsSettled, &clock));
    EXPECT_EQ(server.queries.size(), 2);
}

namespace {

// Points the shell at a loopback web host for one test.
struct WebHostScope {
    explicit WebHostScope(const QString& host) { context->get<ShellSettings>().webHost = host; }
    vx::testsupport::TestContext context;
};

} // namespace

// The self-test's bandwidth test asks the web host for its picture over
// plain HTTP; its I/O error becomes TEST_BANDWIDTH_FAILED, until destruct.
TEST(BandwidthTestTest, SelfTestMapsItsIoErrorToAStage)
{
    ImageServer server(SelfTest::BANDWIDTH_IMAGE_PATH);
    server.failAt = 0;
    const WebHostScope scope(QStringLiteral("https://127.0.0.1:%1").arg(server.port));

    for (const bool detached : {false, true}) {
        SCOPED_TRACE(detached);
        server.queries.clear();
        SelfTest selfTest(QStringLiteral("http://127.0.0.1:1/messagebroker/amf"), scope.context->get<ShellSettings>());
        QStringList stages;
        for (const QString& stage : SelfTest::stages())
            selfTest.addEventListener(stage, nullptr, [&](Event& event) { stages << event.type(); });
        BandwidthTest* bandwidth = selfTest.bandwidthTest();
        ASSERT_NE(bandwidth, nullptr);
        EXPECT_EQ(bandwidth->imagePath(), server.address(SelfTest::BANDWIDTH_IMAGE_PATH));
        EXPECT_TRUE(std::isnan(selfTest.bandWidthTestResult()));

        if (detached)
            selfTest.destruct();
        bandwidth->startBandwidthCheck();
        ASSERT_TRUE(spinUntil([&] { return bandwidth->downloadSpeed() == -1; }));
        EXPECT_EQ(server.queries.size(), 1);
        EXPECT_EQ(selfTest.bandWidthTestResult(), -1);
        if (detached) {
            EXPECT_TRUE(stages.isEmpty());
            EXPECT_EQ(selfTest.currentStage(), SelfTest::IDLE);
        } else {
            EXPECT_EQ(stages, QStringList{SelfTest::TEST_BANDWIDTH_FAILED});
            EXPECT_EQ(selfTest.currentStage(), SelfTest::TEST_BANDWIDTH_FAILED);
        }
    }
}
