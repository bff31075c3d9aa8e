#include "attendee/yammer/YammerNotificationNames.h"
#include "attendee/yammer/model/CacheManager.h"
#include "attendee/yammer/model/YammerProxy.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/attendee/components/yammer/GotTokenEvent.h"
#include "platform/collections/ObjectRef.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/store/ProtectedStore.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/services/StubTestSupport.h"

#include "UrlTunnelPage.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace vx::attendee::yammer;
using vx::sampleserver::UrlTunnelPage;
namespace runtime = vx::platform::runtime;
using Names = YammerNotificationNames;

namespace {

const QString TOKEN = QStringLiteral("sample-yammer-token");
const QString OTHER_TOKEN = QStringLiteral("other-network-token");
const QString USER = QStringLiteral("USR_SAMPLE_1");

std::shared_ptr<vx::flashproxy::yammer::YammerConnectionStatusFDTO> connected(const QString& token = TOKEN)
{
    auto s = std::make_shared<vx::flashproxy::yammer::YammerConnectionStatusFDTO>();
    s->status = QStringLiteral("CONNECTED");
    s->accessToken = std::make_shared<vx::flashproxy::yammer::YammerTokenFDTO>();
    s->accessToken->token = token;
    s->accessToken->userPK = USER;
    s->accessToken->exhibitionId = 3;
    return s;
}

QJsonObject message(int id, int thread, int repliedTo = 0)
{
    QJsonObject m{{"id", id}, {"thread_id", thread}, {"sender_type", "user"}, {"sender_id", 9001},
                  {"body", QJsonObject{{"rich", QStringLiteral("m%1").arg(id)}}}};
    if (repliedTo)
        m.insert("replied_to_id", repliedTo);
    return m;
}

QJsonObject pageOf(const QList<QJsonObject>& messages)
{
    QJsonArray list;
    for (const auto& m : messages)
        list.append(m);
    return QJsonObject{{"meta", QJsonObject{{"current_user_id", 1}}}, {"messages", list}};
}

// The proxy on the virtual clock against the sample server's tunnelling page
// with the sample event's Yammer pages, the keychain in memory.
class YammerProxyTest : public vx::flashproxy::test::StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event")));
        runtime::ProtectedStore::setInstance(store);
        vx::infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaDynamicURL"), server.baseUrl());
        session.insert(QStringLiteral("userPK"), USER);
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        proxy = makeProxy();
        observe({Names::YAMMER_TOKEN, Names::YAMMER_WRONG_NETWORK, Names::POSTS_UPDATED, Names::YAMMER_CONNECTION_PROBLEM});
    }
    void TearDown() override
    {
        // Nothing about a token reaches the log.
        for (const auto& e : logs->events) {
            EXPECT_FALSE(e.message.contains(TOKEN)) << e.message.toStdString();
            EXPECT_FALSE(e.message.contains(OTHER_TOKEN)) << e.message.toStdString();
        }
        runtime::ProtectedStore::setInstance(nullptr);
        StubTest::TearDown();
    }

    std::shared_ptr<YammerProxy> makeProxy()
    {
        if (facade->hasProxy(YammerProxy::NAME))
            facade->removeProxy(YammerProxy::NAME);
        auto p = std::make_shared<YammerProxy>();
        facade->registerProxy(p);
        p->setNetwork(QStringLiteral("sample.example"));
        p->setFeedId(77);
        p->setClientId(QStringLiteral("sample-client"));
        return p;
    }

    int count(const QString& name) const
    {
        return int(std::count_if(notifications.begin(), notifications.end(),
                                 [&](const auto& n) { return n.getName() == name; }));
    }
    bool waitFor(const QString& name, int times = 1)
    {
        return vx::flashproxy::test::pumpOn(clock, [&] { return count(name) >= times; });
    }
    QStringList feedIds() const
    {
        QStringList ids;
        for (const QVariant& item : proxy->yammersArray()->toList())
            ids << vx::platform::collections::itemObject<YammerMessage>(item)->id;
        return ids;
    }
    UrlTunnelPage& page() { return server.urlTunnelPage(); }

    vx::test::ScopedVirtualClock clock{1'767'000'000'000};
    std::shared_ptr<runtime::MemoryProtectedStore> store = std::make_shared<runtime::MemoryProtectedStore>();
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser installedBrowser{browser};
    std::shared_ptr<YammerProxy> proxy;
};

// Sign-in: the authorisation page opens outside, the launch link's token is
// checked against the account's network, in lower case on our side only.
TEST_F(YammerProxyTest, SignInChecksTheAccountsNetwork)
{
    struct Case {
        const char* name;
        QString network;
        QString token;
        QString expected;
        QString fullName;
    };
    const QList<Case> cases{
        {"right network", "sample.example", TOKEN, Names::YAMMER_TOKEN, "Sam Sample"},
        {"configured with capitals", "Sample.EXAMPLE", TOKEN, Names::YAMMER_TOKEN, "Sam Sample"},
        {"another network", "sample.example", OTHER_TOKEN, Names::YAMMER_WRONG_NETWORK, "Olga Outsider"},
    };
    QList<YammerStatusPtr> tokens;
    QStringList wrongNetworkNames;
    facade->registerObserver(Names::YAMMER_TOKEN, &tokens, [&tokens](const YammerStatusPtr& status) { tokens << status; });
    facade->registerObserver(Names::YAMMER_WRONG_NETWORK, &wrongNetworkNames,
                             [&wrongNetworkNames](const QString& fullName) { wrongNetworkNames << fullName; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifications.clear();
        tokens.clear();
        wrongNetworkNames.clear();
        page().clearCalls();
        proxy = makeProxy();
        proxy->setNetwork(c.network);
        browser.opened.clear();
        proxy->openLogin(true);
        proxy->openLogin(true); // a second start adds no second wait
        ASSERT_EQ(browser.opened.size(), 2);
        EXPECT_EQ(browser.opened[0].window, QStringLiteral("_blank"));
        EXPECT_EQ(browser.opened[0].url,
                  QStringLiteral("https://www.yammer.com/dialog/oauth?client_id=sample-client&redirect_uri=") +
                      QString(server.baseUrl()).replace(QLatin1String("http:"), QLatin1String("https:")) +
                      QStringLiteral("/Client/social/yammer.html%3Fapp=vx-app&response_type=token"));
        // The request goes out at once, stamped with the clock's time then.
        const qint64 sentAt = clock.currentTimeMs();
        vx::mobile::GotTokenEvent::dispatch(vx::mobile::GotTokenEvent(c.token));
        ASSERT_TRUE(waitFor(c.expected));
        EXPECT_FALSE(proxy->isWaitingForToken());
        ASSERT_EQ(page().calls().size(), 1);
        const auto& call = page().calls().first();
        EXPECT_EQ(call.method, QStringLiteral("POST"));
        EXPECT_EQ(call.addressText, QStringLiteral("https://www.yammer.com/api/v1/users/current.json"));
        EXPECT_EQ(call.headerValue, QStringLiteral("Bearer ") + c.token);
        EXPECT_EQ(call.time, QString::number(sentAt));
        if (c.expected == Names::YAMMER_TOKEN) {
            ASSERT_FALSE(tokens.isEmpty());
            const auto status = tokens.last();
            ASSERT_TRUE(status);
            EXPECT_EQ(status->status, QStringLiteral("CONNECTED"));
            EXPECT_EQ(status->accessToken->screenName, c.fullName);
        } else {
            EXPECT_EQ(wrongNetworkNames, QStringList{c.fullName});
            EXPECT_FALSE(proxy->isLoggedIn());
        }
    }
    facade->removeObserver(Names::YAMMER_TOKEN, &tokens);
    facade->removeObserver(Names::YAMMER_WRONG_NETWORK, &wrongNetworkNames);
}

// A token that arrives while no sign-in waits, and openLogin(false), do nothing.
TEST_F(YammerProxyTest, TokenWithoutASignInAndClosedLoginChangeNothing)
{
    proxy->openLogin(false);
    EXPECT_TRUE(browser.opened.isEmpty());
    vx::mobile::GotTokenEvent::dispatch(vx::mobile::GotTokenEvent(TOKEN));
    clock.advance(1000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page().calls().isEmpty());
    EXPECT_FALSE(proxy->isLoggedIn());
}

// The group's page is read at once and every minute; threads keep the
// answer's order, replies follow their first message oldest first, and the
// attachments and senders are read.
TEST_F(YammerProxyTest, FeedIsReadAtOnceAndOnItsPeriodInThreads)
{
    proxy->handleYammerConnectionStatusChangedMessage(nullptr, connected());
    proxy->resetAndUpdate();
    proxy->startPolling();
    const qint64 started = clock.currentTimeMs();
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED));
    EXPECT_EQ(page().calls().last().addressText, QStringLiteral("https://www.yammer.com/api/v1/messages/in_group/77.json"));
    EXPECT_EQ(feedIds(), (QStringList{"106", "105", "104", "101", "102", "103"}));
    const auto image = vx::platform::collections::itemObject<YammerMessage>(proxy->yammersArray()->getItemAt(2));
    ASSERT_EQ(image->attachments.size(), 1);
    EXPECT_TRUE(image->attachments[0].is_image());
    ASSERT_TRUE(image->sender());
    EXPECT_EQ(image->sender()->full_name, QStringLiteral("Alma Reyes"));

    const int calls = int(page().calls().size());
    clock.advance(started + 59'000 - clock.currentTimeMs());
    QCoreApplication::processEvents();
    EXPECT_EQ(page().calls().size(), calls);
    clock.advance(1'000);
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED, 2));
    EXPECT_EQ(page().calls().size(), calls + 1);
}

// The thread rule on its own: B answers A, then A, C answers A, D: A C B D;
// a reply whose first message is not on the page is left out.
TEST_F(YammerProxyTest, RepliesFollowTheirThreadsFirstMessageInReverse)
{
    page().setYammerFeed(QStringLiteral("all"), pageOf({message(2, 1, 1), message(1, 1), message(3, 1, 1), message(4, 4),
                                                      message(9, 8, 8)}));
    proxy->setFeedId(qQNaN());
    proxy->handleYammerConnectionStatusChangedMessage(nullptr, connected());
    proxy->resetAndUpdate();
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED));
    EXPECT_EQ(page().calls().last().addressText, QStringLiteral("https://www.yammer.com/api/v1/messages.json"));
    EXPECT_EQ(feedIds(), (QStringList{"1", "3", "2", "4"}));
}

// "401" and empty pages keep the list; three failed reads in a row (an
// error status, unreadable text) empty it, tell it once and stop polling; a
// filled page in between starts the count again. A page without "meta"
// is read with the list's defaults.
TEST_F(YammerProxyTest, ThreeFailuresInARowEndPolling)
{
    proxy->handleYammerConnectionStatusChangedMessage(nullptr, connected());
    proxy->resetAndUpdate();
    proxy->startPolling();
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED));
    const QStringList filled = feedIds();
    int updates = 1;
    const auto tick = [&] { clock.advance(YammerProxy::POLL_INTERVAL_MS); };
    const auto answer = [&](int status, const QByteArray& body) {
        page().setYammerOverride(UrlTunnelPage::Response{status, body, "text/plain"});
    };

    answer(200, "401");
    tick();
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED, ++updates));
    answer(200, R"({"meta":{},"messages":[]})");
    tick();
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED, ++updates));
    EXPECT_EQ(feedIds(), filled);

    answer(500, "failure");
    tick();
    ASSERT_TRUE(vx::flashproxy::test::pumpOn(clock, [&] { return proxy->failures() == 1; }));
    answer(200, "not json at all");
    tick();
    ASSERT_TRUE(vx::flashproxy::test::pumpOn(clock, [&] { return proxy->failures() == 2; }));
    // A page without "meta" still fills the list and ends the count.
    answer(200, QJsonDocument(QJsonObject{{"messages", QJsonArray{message(7, 7)}}}).toJson());
    tick();
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED, ++updates));
    EXPECT_EQ(feedIds(), QStringList{"7"});
    EXPECT_EQ(proxy->failures(), 0);

    answer(500, "failure");
    for (int i = 1; i <= 3; ++i) {
        tick();
        ASSERT_TRUE(vx::flashproxy::test::pumpOn(
            clock, [&] { return proxy->failures() == i % 3 && (i < 3 || count(Names::YAMMER_CONNECTION_PROBLEM) == 1); }));
    }
    EXPECT_TRUE(feedIds().isEmpty());
    EXPECT_FALSE(proxy->isPolling());
    const int calls = int(page().calls().size());
    tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(page().calls().size(), calls);
    EXPECT_EQ(count(Names::YAMMER_CONNECTION_PROBLEM), 1);
}

// A status keeps the token in protected storage; a later start signs in
// from it without a browser or an account read, once; sign-out overwrites
// it, so the next start stays signed out.
TEST_F(YammerProxyTest, SignInIsRestoredFromProtectedStorageUntilSignOut)
{
    proxy->handleYammerConnectionStatusChangedMessage(nullptr, connected());
    const QString name = YammerProxy::storeName(USER);
    ASSERT_TRUE(store->records().contains(name));
    EXPECT_TRUE(store->records().value(name).contains(TOKEN));

    proxy = makeProxy();
    EXPECT_TRUE(proxy->isLoggedIn());
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(page().calls().isEmpty());
    EXPECT_EQ(proxy->lastYammerConnectionStatus()->accessToken->userPK, USER);
    proxy->resetAndUpdate();
    ASSERT_TRUE(waitFor(Names::POSTS_UPDATED));
    EXPECT_EQ(page().calls().last().headerValue, QStringLiteral("Bearer ") + TOKEN);

    proxy->startPolling();
    proxy->logout();
    EXPECT_FALSE(proxy->isPolling());
    EXPECT_TRUE(feedIds().isEmpty());
    EXPECT_FALSE(proxy->lastYammerConnectionStatus());
    EXPECT_FALSE(store->records().value(name).contains(TOKEN));
    EXPECT_FALSE(proxy->isLoggedIn());
    proxy = makeProxy();
    EXPECT_FALSE(proxy->isLoggedIn());
}

// A keychain answers later: the restored sign-in then reaches the panels
// as a sign-in, once; a refused status clears the token but keeps the record.
TEST_F(YammerProxyTest, ALateKeychainAnswerSignsInThroughTheTokenNotification)
{
    auto deferred = std::make_shared<runtime::MemoryProtectedStore>(true);
    runtime::ProtectedStore::setInstance(deferred);
    deferred->write(YammerProxy::storeName(USER), QStringLiteral(R"({"token":"sample-yammer-token","userPK":"U"})"));
    EXPECT_FALSE(proxy->isLoggedIn());
    clock.runPending();
    ASSERT_EQ(count(Names::YAMMER_TOKEN), 1);
    EXPECT_TRUE(proxy->isLoggedIn());
    EXPECT_EQ(deferred->reads(), 1);

    auto declined = std::make_shared<vx::flashproxy::yammer::YammerConnectionStatusFDTO>();
    declined->status = QStringLiteral("DECLINED");
    proxy->handleYammerConnectionStatusChangedMessage(nullptr, declined);
    EXPECT_FALSE(proxy->isLoggedIn());
    EXPECT_TRUE(deferred->records().value(YammerProxy::storeName(USER)).contains(TOKEN));
}

// Without a token no read goes out, polling stops and the log names no token.
TEST_F(YammerProxyTest, NoTokenNoRead)
{
    proxy->startPolling();
    proxy->updateData();
    EXPECT_FALSE(proxy->isPolling());
    EXPECT_TRUE(page().calls().isEmpty());
    EXPECT_EQ(logs->count(vx::platform::logging::LogLevel::Error, QStringLiteral("accessToken (=false)")), 1);
}

TEST(YammerProxyNames, StoreNameReplacesBlanksColonsParenthesesAndCommas)
{
    EXPECT_EQ(YammerProxy::storeName(QStringLiteral("USR(1,2) a:b\tc")), QStringLiteral("yammer_token_USR_1_2)_a-b_c"));
}

} // namespace
