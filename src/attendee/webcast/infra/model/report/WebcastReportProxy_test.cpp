/*
 * Runs a WebcastReportProxy against a local HTTP server on a virtual clock and checks which items
 * reach the wire, in which post and when. The fixture registers the session, application and
 * webcast proxies in the shared facade before the report, so that an item's values have known
 * sources. Tests add items, wait for the answer by spinning the event loop, then read the bodies
 * the server recorded and the items the proxy still holds. Retry and interval timing is checked by
 * advancing the clock to one millisecond before the deadline and then onto it. A derived fixture
 * puts a redirecting server in front of the first one.
 */
#include "attendee/webcast/infra/model/report/WebcastReportProxy.h"

#include "SampleServer.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using vx::test::spinUntil;

namespace {

const QString PLAYER = WebcastReportConstants::LOGGING_EVENT_TYPE_PLAYER;
const QString NET = WebcastReportConstants::LOGGING_EVENT_TYPE_NET;

// Members are built in this order and destroyed in reverse, so the virtual clock exists before the
// server and the proxies and outlives them.
struct WebcastReportTest : ::testing::Test {
    // The start value shows up in the items: 1,000,000 ms plus the session's clientServerTimeDelta
    // of 2,000 gives the clientDate 1,002,000.
    vx::test::ScopedVirtualClock clock{1'000'000};
    vx::sampleserver::SampleServer server;
    std::shared_ptr<vx::infra::ApplicationFacade> facade = vx::infra::ApplicationFacade::getInstance();
    std::shared_ptr<vx::attendee::AttendeeMainApplicationProxy> application;
    std::shared_ptr<KestrovaWebcastProxy> model;
    std::shared_ptr<WebcastReportProxy> report;
    vx::player::OSMFPlayer player;
    // Where the reports go; the sample server when empty.
    QString dynamicUrl;

    // The report is registered last, when the proxies its items draw on are already in the facade.
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        // A derived fixture fills dynamicUrl in its constructor, which runs before SetUp, so its
        // address wins here. The default has to wait until listen() has succeeded.
        if (dynamicUrl.isEmpty())
            dynamicUrl = server.baseUrl();
        vx::infra::SessionRecord session;
        session.insert(QStringLiteral("userPK"), QStringLiteral("User(1,2,77)"));
        session.insert(QStringLiteral("sessionSuffix"), 4242.0);
        session.insert(QStringLiteral("kestrovaDynamicURL"), dynamicUrl);
        session.insert(QStringLiteral("clientServerTimeDelta"), 2000.0);
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        application = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        // The report sends the third number of this key, 345, as webcastId, whereas userPK above
        // travels as the whole string.
        application->setLocationPK(QStringLiteral("Webcast(12,1,345)"));
        facade->registerProxy(application);
        model = std::make_shared<KestrovaWebcastProxy>();
        auto runtime = std::make_shared<vx::flashproxy::event::WebcastRuntimeStateFDTO>();
        runtime->webcastStatus = QStringLiteral("STARTED");
        model->setWebcastRuntimeState(runtime);
        facade->registerProxy(model);
        player.setCdnType(QStringLiteral("HTTP"));
        player.setVolume(0.5);
        report = std::make_shared<WebcastReportProxy>();
        facade->registerProxy(report);
    }
    // The facade is a shared instance, so the proxies of one test have to be dropped before the
    // next one registers its own.
    void TearDown() override { facade->resetFacade(); }

    // Waits for the given number of posts to have been answered.
    bool answered(int posts)
    {
        // Both conditions are needed: the server can have recorded a body before the proxy has
        // handled the reply, and pendingItems() and isRetryArmed() settle only with the reply.
        // Refused posts count too, as the server records them as well.
        return spinUntil([&] { return server.webcastReports().size() >= posts && !report->isBusy(); }, &clock);
    }
    // The index is zero-based, so wait with answered(post + 1) first. A body that isn't a JSON
    // object fails the key check and yields an empty array.
    QJsonArray items(int post) const
    {
        const QJsonObject body = QJsonDocument::fromJson(server.webcastReports().at(post)).object();
        EXPECT_EQ(body.keys(), QStringList{QStringLiteral("webcastReportArray")});
        return body.value(QStringLiteral("webcastReportArray")).toArray();
    }
    // Keeps the order of the posted array, so comparing the list also checks that the oldest item
    // goes first.
    QStringList events(int post) const
    {
        QStringList names;
        for (const QJsonValue& item : items(post))
            names << item.toObject().value(QStringLiteral("playbackEvent")).toString();
        return names;
    }
    // Passes no net stream. With now left false, an item starts a post only by being the first or
    // by filling the batch.
    void add(const QString& name, bool now = false) { report->createLoggingObject(name, PLAYER, &player, nullptr, now); }
};

// The first item of a visit is posted at once, with the report's keys and values.
TEST_F(WebcastReportTest, FirstItemIsPostedAtOnceWithTheKeys)
{
    // sendNow keeps its default of false here, so the post comes from the item being the first.
    report->createLoggingObject(QStringLiteral("playing"), PLAYER, &player);
    ASSERT_TRUE(answered(1));
    const QJsonArray posted = items(0);
    ASSERT_EQ(posted.size(), 1);
    const QJsonObject item = posted.first().toObject();
    QStringList keys = item.keys();
    // QJsonObject returns its keys sorted, so this list has to stay alphabetical. The comparison
    // is exact: a key added to the report must be added here too.
    const QStringList expected{"clientDate",    "connectionSpeed", "eventType",      "isFullScreen", "mediaOriginType",
                               "mediaUrl",      "playbackElapsedTime", "playbackEvent", "sessionSuffix",
                               "userPK",        "volumeLevel",     "webcastId",      "webcastState"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(item.value("playbackEvent").toString(), "playing");
    EXPECT_EQ(item.value("eventType").toString(), "player");
    EXPECT_EQ(item.value("clientDate").toDouble(), 1'002'000) << "the device clock plus the delta";
    EXPECT_EQ(item.value("userPK").toString(), "User(1,2,77)");
    EXPECT_EQ(item.value("sessionSuffix").toDouble(), 4242);
    EXPECT_EQ(item.value("webcastId").toInteger(), 345);
    EXPECT_EQ(item.value("webcastState").toString(), "STARTED");
    EXPECT_EQ(item.value("mediaUrl").toString(), "");
    // No delivery type is set on the model in this test, so the origin is the CDN type the fixture
    // gave the player.
    EXPECT_EQ(item.value("mediaOriginType").toString(), "HTTP");
    EXPECT_EQ(item.value("volumeLevel").toDouble(), 0.5);
    EXPECT_FALSE(item.value("isFullScreen").toBool());
    EXPECT_EQ(item.value("connectionSpeed").toDouble(), 0);
    EXPECT_EQ(item.value("playbackElapsedTime").toDouble(), 0);
    EXPECT_TRUE(report->pendingItems().isEmpty());
    EXPECT_EQ(server.requests().last().httpHeader("Content-Type"), "application/json");
    EXPECT_EQ(report->reportUrl().toString(), server.baseUrl() + "/restapi/event/webcastreport");
}

// While live the elapsed time is the model's stream time; a delivery type names the origin.
TEST_F(WebcastReportTest, LiveTimeAndDeliveryTypeComeFromTheModel)
{
    // An empty live state is enough to make the model count as live; without one the stream time
    // set below would not be reported.
    model->setLiveState(std::make_shared<vx::flashproxy::event::LiveStateFDTO>());
    model->setCurrentStreamTime(65000);
    model->setDeliveryType(WebcastTemplateConstants::P2P);
    model->setIsFullscreen(true);
    add(QStringLiteral("buffering"));
    ASSERT_TRUE(answered(1));
    const QJsonObject item = items(0).first().toObject();
    EXPECT_EQ(item.value("playbackElapsedTime").toDouble(), 65000);
    // The model's delivery type takes precedence over the player's "HTTP" from SetUp.
    EXPECT_EQ(item.value("mediaOriginType").toString(), WebcastTemplateConstants::P2P);
    EXPECT_TRUE(item.value("isFullScreen").toBool());
}

// A failed post keeps its items; the retry 15 s later carries them with the newer ones.
TEST_F(WebcastReportTest, FailedPostIsRetriedWithOldAndNewItems)
{
    server.setWebcastReportFailure(500);
    add(QStringLiteral("first"));
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(report->pendingItems().size(), 1);
    EXPECT_TRUE(report->isRetryArmed());

    server.setWebcastReportFailure(0);
    add(QStringLiteral("second"));
    // This item asks to be sent at once, yet it has to wait with the others because a retry is
    // already armed.
    report->createLoggingObject(QStringLiteral("NetStream.Buffer.Empty"), NET, &player, nullptr, true);
    EXPECT_EQ(server.webcastReports().size(), 1) << "sending while the retry waits only keeps it armed";
    // Advancing 14,999 ms and then 1 ms pins the retry to the full 15,000 ms.
    clock.advance(WebcastReportConstants::LOGGING_RETRY_INTERVAL - 1);
    EXPECT_EQ(server.webcastReports().size(), 1);
    clock.advance(1);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(events(1), (QStringList{"first", "second", "NetStream.Buffer.Empty"}));
    EXPECT_TRUE(report->pendingItems().isEmpty());
    EXPECT_FALSE(report->isRetryArmed());
}

// A success removes exactly what its post carried; items made meanwhile stay.
TEST_F(WebcastReportTest, SuccessKeepsItemsMadeDuringTheFlight)
{
    add(QStringLiteral("first"));
    // Network replies are delivered through the event loop, which doesn't run until answered(), so
    // the three items below are certain to be made during the flight.
    ASSERT_TRUE(report->isBusy());
    add(QStringLiteral("a"));
    add(QStringLiteral("b"));
    add(QStringLiteral("c"));
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(events(0), QStringList{"first"});
    ASSERT_EQ(report->pendingItems().size(), 3);
    EXPECT_EQ(report->pendingItems().first().value("playbackEvent").toString(), "a");
}

// When the cap drops items the post carries, its success deletes none of the newer, unsent ones.
TEST_F(WebcastReportTest, CapDuringTheFlightKeepsNewerUnsentItems)
{
    add(QStringLiteral("carried"));
    ASSERT_TRUE(report->isBusy());
    // With the carried item this makes 501, one over the cap. The oldest is dropped, which is the
    // one in flight, and n1 to n500 remain.
    for (int i = 1; i <= WebcastReportConstants::LOGGING_ERROR_MAX_ITEMS; ++i)
        add(QStringLiteral("n%1").arg(i));
    ASSERT_EQ(report->pendingItems().size(), WebcastReportConstants::LOGGING_ERROR_MAX_ITEMS);
    EXPECT_TRUE(report->isRetryArmed()) << "50 or more pending while busy keeps the retry armed";
    ASSERT_TRUE(answered(1));
    // Removing one item because the post carried one would delete n1 here and leave 499. The count
    // carried has to shrink when the cap drops an item that is in flight.
    ASSERT_EQ(report->pendingItems().size(), WebcastReportConstants::LOGGING_ERROR_MAX_ITEMS);
    EXPECT_EQ(report->pendingItems().first().value("playbackEvent").toString(), "n1");
    EXPECT_EQ(report->pendingItems().last().value("playbackEvent").toString(), "n500");
}

// The 50th pending item starts a post; quiet playback waits for the periodic tick.
TEST_F(WebcastReportTest, FiftyItemsOrThePeriodicTickStartAPost)
{
    add(QStringLiteral("first"));
    ASSERT_TRUE(answered(1));
    // "first" left the list when its post was answered, so this loop makes 49 pending items, one
    // short of the batch.
    for (int i = 1; i < WebcastReportConstants::LOGGING_NORMAL_MAX_ITEMS; ++i)
        add(QStringLiteral("n%1").arg(i));
    EXPECT_FALSE(report->isBusy());
    add(QStringLiteral("n50"));
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(items(1).size(), 50);

    add(QStringLiteral("quiet"));
    // The interval has been running since the fixture was set up. Taking off elapsed() lands one
    // millisecond before the tick, however much virtual time has passed by now.
    clock.advance(WebcastReportConstants::LOGGING_INTERVAL - clock.elapsed() - 1);
    EXPECT_EQ(server.webcastReports().size(), 2);
    clock.advance(1);
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(events(2), QStringList{"quiet"});
    // A tick with nothing pending posts nothing.
    clock.advance(WebcastReportConstants::LOGGING_INTERVAL);
    // Lets a post that the tick might have started move on before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.webcastReports().size(), 3);
}

// Leaving the webcast posts what is pending once; its failure is logged and not retried.
TEST_F(WebcastReportTest, RemovalPostsThePendingItemsOnceWithoutRetry)
{
    add(QStringLiteral("first"));
    ASSERT_TRUE(answered(1));
    // Neither the first item nor sent at once, so it is still pending when the proxy is removed.
    add(QStringLiteral("last words"));
    server.setWebcastReportFailure(503);
    facade->removeProxy(vx::infra::InfraModelProxiesNames::WEBCAST_REPORT_PROXY);
    EXPECT_FALSE(report->isRetryArmed());
    // Nothing holds a removed report: its last post must still reach the server.
    report.reset();
    // answered() can't be used here because it reads report, which is now null; the server's count
    // is the one thing left to watch.
    ASSERT_TRUE(spinUntil([&] { return server.webcastReports().size() == 2; }, &clock));
    EXPECT_EQ(events(1), QStringList{"last words"});
    // Twenty minutes of virtual time, or 80 retry intervals, would bring out a retry or a periodic
    // post that outlived the removal.
    clock.advance(10 * WebcastReportConstants::LOGGING_INTERVAL);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.webcastReports().size(), 2);
}

// A server whose report address redirects elsewhere does not get the
// attendee's reports (their user and session) taken there.
struct RedirectedWebcastReportTest : WebcastReportTest {
    QHttpServer mover;
    int moved = 0;
    RedirectedWebcastReportTest()
    {
        // No routes are defined, so this handler gets each request. The base URL is read when a
        // request arrives, after SetUp has started the sample server. A 307 keeps the method and
        // the body, so a client that followed it would deliver the whole report there.
        mover.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            ++moved;
            responder.write(QByteArray(), {{"Location", (server.baseUrl() + request.url().path()).toUtf8()}},
                            QHttpServerResponder::StatusCode::TemporaryRedirect);
        });
        // Port 0 lets the system choose a free port, and listen() returns the one it got.
        dynamicUrl = QStringLiteral("http://127.0.0.1:%1").arg(mover.listen(QHostAddress::LocalHost, 0));
    }
};

TEST_F(RedirectedWebcastReportTest, ReportsAreNotTakenToTheRedirectsAddress)
{
    add(QStringLiteral("playing"), true);
    // The sample server should receive nothing, so arrival is counted at the redirecting server
    // instead of through answered().
    ASSERT_TRUE(spinUntil([&] { return moved >= 1 && !report->isBusy(); }, &clock));
    EXPECT_TRUE(server.webcastReports().isEmpty());
    EXPECT_FALSE(report->pendingItems().isEmpty()) << "kept for the retry, as after any failed post";
}

// The location id is the third number of the key's parentheses.
TEST(WebcastReportLocationId, ThirdNumberOfTheKey)
{
    // Both parentheses are required: "Webcast12,1,345)" and "Webcast(12,1,345" give 0 although 345
    // is there. A missing or non-numeric third part gives 0 as well.
    const QList<std::pair<QString, qint64>> cases{
        {"Webcast(12,1,345)", 345}, {"Webcast(12,1)", 0},   {"Webcast(12,1,x)", 0},
        {"Webcast12,1,345)", 0},    {"Webcast(12,1,345", 0}, {"", -1},
    };
    for (const auto& [key, id] : cases)
        EXPECT_EQ(WebcastReportProxy::locationIdOf(key), id) << key.toStdString();
}

} // namespace
