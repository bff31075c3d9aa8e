/*
 * Runs the proxy against a stub server whose pages check each search's signature, on a virtual
 * clock and with a token store the tests can read. A test usually sets the pages, makes the proxy,
 * pushes a status and sets a hashtag, which sends the first search; timed ones follow when the
 * clock is moved on by POLLING_INTERVAL, and searched(n) waits for the answer. Results are read
 * from the tweet list, the recorded notifications and the logs.
 */
#include "attendee/twitter/model/Tweet.h"
#include "attendee/twitter/model/TwitterProxy.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/store/ProtectedStore.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterRecords.h"
#include "proxy/flashproxy/services/StubTestSupport.h"

#include "TwitterPages.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QTimeZone>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vx::attendee::twitter;
using vx::common::twitter::TwitterNotificationNames;
using vx::flashproxy::test::StubTest;
using vx::sampleserver::TwitterPages;

namespace {

// The stub pages and the proxy's settings get the same pair, so a signature made by one can be
// verified by the other.
const QString KEY = QStringLiteral("consumerKey0123456789ab");
const QString SECRET = QStringLiteral("consumerSecret0123456789abcdefghijklmnopqr");

// The token is filled in whatever the status value, so a test can show that the value alone
// decides. Its texts match the account added in SetUp, and the default user is the session's,
// which the restore asks for.
std::shared_ptr<vx::flashproxy::twitter::TwitterConnectionStatusFDTO> status(const QString& value,
                                                                             const QString& user = "USR_1")
{
    auto s = std::make_shared<vx::flashproxy::twitter::TwitterConnectionStatusFDTO>();
    s->status = value;
    s->accessToken = std::make_shared<vx::flashproxy::twitter::TwitterTokenFDTO>();
    s->accessToken->userPK = user;
    s->accessToken->token = "tw-token";
    s->accessToken->secret = "tw-token-secret";
    s->accessToken->screenName = "ann";
    s->accessToken->exhibitionId = 7;
    return s;
}

// The C locale gives English day and month names on every machine, as the proxy's pattern needs.
// Milliseconds are dropped, so an age can come out up to a second longer.
QString twitterTime(qint64 ms)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()),
                                 QStringLiteral("ddd MMM dd HH:mm:ss +0000 yyyy"));
}

// With metadata = false this makes a status that the proxy doesn't accept as a newer first tweet.
QJsonObject tweet(const QString& createdAt, const QString& text, bool metadata = true)
{
    QJsonObject t{{"created_at", createdAt},
                  {"text", text},
                  {"source", "web"},
                  {"user", QJsonObject{{"name", "Ann Lee"}, {"screen_name", "annlee"},
                                       {"profile_image_url_https", "https://pics.test/a_normal.png"}}}};
    if (metadata)
        t.insert("metadata", QJsonObject{{"result_type", "recent"}});
    return t;
}

// Order matters: the proxy compares only the first status of an answer.
QJsonObject page(const QList<QJsonObject>& tweets)
{
    QJsonArray statuses;
    for (const auto& t : tweets)
        statuses << t;
    return QJsonObject{{"statuses", statuses}};
}

vx::sampleserver::UrlTunnelPage::Response body(const QByteArray& text, int code = 200)
{
    return {code, text, "application/json"};
}

class TwitterProxyTest : public StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A failed ASSERT in the base ends only the base's SetUp, so it must be asked for here
        // before the server is used.
        if (HasFatalFailure())
            return;
        // Must be in place before makeProxy, as registering the proxy reads the stored token.
        vx::platform::runtime::ProtectedStore::setInstance(store);
        vx::infra::SessionRecord session;
        // The proxy takes the tunnel's address from the first value, and restores only a token
        // saved for the second.
        session.insert("kestrovaDynamicURL", server.baseUrl());
        session.insert("userPK", "USR_1");
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        pages.setConsumer(KEY, SECRET);
        pages.addAccount({"tw-token", "tw-token-secret"});
        pages.install(server.urlTunnelPage());
        settings.apiHost = pages.host();
        settings.webHost = "web.test";
        settings.consumerKey = KEY;
        settings.consumerSecret = SECRET;
        observe({TwitterNotificationNames::TWITS_UPDATED, TwitterNotificationNames::TWITTER_CONNECTION_PROBLEM});
    }
    // The fixture lets go of its proxy before the base tears down, so it doesn't keep it alive
    // longer; what still waits on the clock runs last.
    void TearDown() override
    {
        proxy.reset();
        StubTest::TearDown();
        vx::platform::runtime::ProtectedStore::setInstance(nullptr);
        clock.runPending();
    }
    // Registering starts the read of the stored token; a test that counts on its answer calls
    // clock.runPending() first.
    void makeProxy()
    {
        proxy = std::make_shared<TwitterProxy>(settings);
        facade->registerProxy(proxy);
    }
    // Waits for the n-th search's answer to be handled.
    bool searched(int n)
    {
        // The clock stands still meanwhile: no tick comes between a search and its answer.
        return vx::test::spinUntil([&] { return pages.searches().size() >= n && !proxy->isSearching(); }, &clock);
    }
    int count(const QString& name) const
    {
        int n = 0;
        for (const auto& note : notifications)
            n += note.getName() == name;
        return n;
    }
    // Reads content and not markup(), which would link the tweet and so change it.
    QStringList titles() const
    {
        QStringList out;
        for (int i = 0; i < proxy->tweetsArray()->length(); ++i)
            out << proxy->tweetsArray()->getItemAt(i).value<vx::platform::collections::ObjectRef>().as<Tweet>()->content;
        return out;
    }

    // Declared before the other members, so it is destroyed after them: the proxy's timer and
    // searches depend on it.
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<vx::platform::runtime::MemoryProtectedStore> store =
        std::make_shared<vx::platform::runtime::MemoryProtectedStore>();
    TwitterPages pages;
    TwitterSettings settings;
    std::shared_ptr<TwitterProxy> proxy;
};

} // namespace

// The search goes through the tunnel as one signed address that the peer
// verifies: the hashtag encoded once ("#event" as q=%23event), no header line,
// no time parameter.
TEST_F(TwitterProxyTest, SearchIsSignedInItsQueryAndTheHashtagEncodedOnce)
{
    pages.setPages({page({tweet("Wed Aug 27 13:08:45 +0000 2008", "hi")})});
    makeProxy();
    proxy->handleTwitterConnectionStatusChangedMessage(nullptr, status("CONNECTED"));
    ASSERT_TRUE(proxy->isLoggedIn());
    proxy->setHashTag("#event");
    ASSERT_TRUE(searched(1));
    const auto& search = pages.searches().first();
    EXPECT_TRUE(search.signatureValid);
    EXPECT_FALSE(search.hadHeader);
    EXPECT_EQ(search.query, "#event");
    EXPECT_TRUE(search.rawQuery.contains("q=%23event")) << search.rawQuery.toStdString();
    const auto& call = server.urlTunnelPage().calls().last();
    EXPECT_FALSE(call.hasHeader);
    EXPECT_TRUE(call.time.isEmpty());
    // The secret takes part in the signature but must not travel itself.
    EXPECT_FALSE(call.rawQuery.contains("tw-token-secret"));
    EXPECT_TRUE(call.rawQuery.startsWith("url="));
    // "tw-token" is also the start of the secret, so one look at each line covers both.
    for (const auto& e : logs->events)
        EXPECT_FALSE(e.message.contains("tw-token")) << e.message.toStdString();

    // A letter outside ASCII shows whether the signer and the peer encode the same UTF-8 bytes.
    // The new tag searches at once, with no polling started.
    proxy->setHashTag(QStringLiteral("#café"));
    ASSERT_TRUE(searched(2));
    EXPECT_TRUE(pages.searches().last().signatureValid);
    EXPECT_EQ(pages.searches().last().query, QStringLiteral("#café"));
}

// Tweets become rows with linked text and their age; the list is rebuilt only
// when the newest tweet changed, and each readable answer is told.
TEST_F(TwitterProxyTest, RebuildsOnlyOnANewNewestTweet)
{
    const qint64 now = clock.currentTimeMs();
    const auto older = tweet(twitterTime(now - 2 * 3600000 - 60000), "first @bob #event &amp; www.ex.test");
    // One page for each of the four searches: a first list, a changed text with the same newest
    // time, a newer time without metadata, and a newer time with it.
    pages.setPages({page({older, tweet(twitterTime(now - 3 * 3600000), "second")}),
                    page({tweet(twitterTime(now - 2 * 3600000 - 60000), "same newest")}),
                    page({tweet(twitterTime(now - 3600000), "new, no metadata", false)}),
                    page({tweet(twitterTime(now - 60000), "newer"), older})});
    makeProxy();
    proxy->handleTwitterConnectionStatusChangedMessage(nullptr, status("CONNECTED"));
    proxy->setHashTag("#event");
    proxy->startPolling();
    ASSERT_TRUE(searched(1));
    ASSERT_EQ(pages.searches().size(), 1);
    EXPECT_EQ(titles(), (QStringList{"first @bob #event &amp; www.ex.test", "second"}));
    // One for the readable answer and one for the rebuilt list.
    EXPECT_EQ(count(TwitterNotificationNames::TWITS_UPDATED), 2);
    const auto first = proxy->tweetsArray()->getItemAt(0).value<vx::platform::collections::ObjectRef>().as<Tweet>();
    EXPECT_EQ(first->time, "2 hours ago");
    EXPECT_EQ(first->author, "Ann Lee");
    EXPECT_EQ(first->authorURL, "https://web.test/annlee");
    EXPECT_EQ(first->image, "https://pics.test/a_normal.png");
    // The ampersand entity of the received text stays as it is, not escaped a second time. This
    // first call of markup() does the linking.
    EXPECT_EQ(first->markup(),
              "first <a href=\"event:http://web.test/bob\">@bob</a> "
              "<a href=\"event:http://web.test/search?q=%23event\">#event</a> &amp; "
              "<a href=\"event:http://www.ex.test\">www.ex.test</a>");

    clock.advance(TwitterProxy::POLLING_INTERVAL);
    ASSERT_TRUE(searched(2));
    EXPECT_EQ(titles().size(), 2) << "the same newest tweet keeps the list";
    EXPECT_EQ(count(TwitterNotificationNames::TWITS_UPDATED), 3);
    clock.advance(TwitterProxy::POLLING_INTERVAL);
    ASSERT_TRUE(searched(3));
    EXPECT_EQ(titles().size(), 2) << "a newest tweet without metadata keeps the list";
    clock.advance(TwitterProxy::POLLING_INTERVAL);
    ASSERT_TRUE(searched(4));
    // Compared with page one still, as unchanged answers don't replace _previous.
    EXPECT_EQ(titles(), (QStringList{"newer", "first @bob #event &amp; www.ex.test"}));
    // The count was 2, 3 and 4 after the first three answers; the rebuild adds two.
    EXPECT_EQ(count(TwitterNotificationNames::TWITS_UPDATED), 6);
}

// Unreadable answers and failed requests add up, also across unchanged
// answers; the third clears the list, tells the problem once and stops.
// Twitter's own error answer is no failure.
TEST_F(TwitterProxyTest, ThreeFailuresInARowStopThePolling)
{
    pages.setPages({page({tweet("Wed Aug 27 13:08:45 +0000 2008", "one")})});
    makeProxy();
    proxy->handleTwitterConnectionStatusChangedMessage(nullptr, status("CONNECTED"));
    proxy->setHashTag("#event");
    proxy->startPolling();
    ASSERT_TRUE(searched(1));
    ASSERT_EQ(titles().size(), 1);
    // Failures run 1, 2, 2, 2, 3: the text that isn't JSON and the 500 count; nullopt lifts the
    // override, so the known page comes back unchanged; the error object has no statuses. Neither
    // of these two resets the count, so the last answer is the third failure.
    const QList<std::optional<vx::sampleserver::UrlTunnelPage::Response>> answers{
        body("not json"), body("", 500), std::nullopt, body(R"({"errors":[{"message":"Rate limit"}]})"),
        body("<html>")};
    int searches = 1;
    for (const auto& answer : answers) {
        pages.setOverride(answer);
        clock.advance(TwitterProxy::POLLING_INTERVAL);
        ASSERT_TRUE(searched(++searches));
        if (searches < 6) {
            EXPECT_EQ(titles().size(), 1);
            EXPECT_EQ(count(TwitterNotificationNames::TWITTER_CONNECTION_PROBLEM), 0);
        }
    }
    EXPECT_EQ(proxy->tweetsArray()->length(), 0);
    EXPECT_EQ(count(TwitterNotificationNames::TWITTER_CONNECTION_PROBLEM), 1);
    EXPECT_FALSE(proxy->isPolling());
    // The 500 is reported by the requester; the two unreadable bodies fail in handleResult.
    EXPECT_EQ(logs->count(vx::platform::logging::LogLevel::Error, "twitter request failed"), 1);
    EXPECT_EQ(logs->count(vx::platform::logging::LogLevel::Error, "Error in twitter result"), 2);
    EXPECT_TRUE(proxy->isLoggedIn()) << "a connection problem keeps the token";
}

// Without a token nothing is searched: one error line, the timer stays stopped.
TEST_F(TwitterProxyTest, NoSearchWithoutASignIn)
{
    makeProxy();
    proxy->setHashTag("#event");
    proxy->startPolling();
    clock.advance(TwitterProxy::POLLING_INTERVAL);
    clock.runPending();
    EXPECT_TRUE(pages.searches().isEmpty());
    EXPECT_FALSE(proxy->isPolling());
    // One error comes from setHashTag and one from the first tick, whose search stops the timer.
    EXPECT_EQ(logs->count(vx::platform::logging::LogLevel::Error, "no hashtag(=#event) or accessToken (=none)"), 2);
}

// The token is kept in the protected store only; a later start by the same
// user begins signed in, another user's record is not used, and signing out
// removes it.
TEST_F(TwitterProxyTest, TokenOutlivesTheProxyInTheProtectedStoreOnly)
{
    makeProxy();
    proxy->handleTwitterConnectionStatusChangedMessage(nullptr, status("CONNECTED"));
    ASSERT_TRUE(store->records().contains(TwitterProxy::STORED_TOKEN));
    const QJsonObject kept = QJsonDocument::fromJson(store->records().value(TwitterProxy::STORED_TOKEN).toUtf8()).object();
    EXPECT_EQ(kept.value("secret").toString(), "tw-token-secret");
    EXPECT_EQ(kept.value("screenName").toString(), "ann");

    // The registered proxy goes and makeProxy replaces the fixture's hold on it, so the new one
    // can know the token only from the store.
    facade->removeProxy(vx::infra::InfraModelProxiesNames::TWITTER_PROXY);
    makeProxy();
    clock.runPending();
    EXPECT_TRUE(proxy->isLoggedIn());
    EXPECT_EQ(proxy->lastTwitterConnectionStatus()->accessToken->screenName, "ann");

    proxy->logout();
    EXPECT_FALSE(proxy->isLoggedIn());
    EXPECT_FALSE(store->records().contains(TwitterProxy::STORED_TOKEN));

    // Saving doesn't compare the user; only the restore does, against the session's USR_1.
    proxy->handleTwitterConnectionStatusChangedMessage(nullptr, status("CONNECTED", "USR_OTHER"));
    facade->removeProxy(vx::infra::InfraModelProxiesNames::TWITTER_PROXY);
    makeProxy();
    clock.runPending();
    EXPECT_FALSE(proxy->isLoggedIn());
    EXPECT_TRUE(store->records().contains(TwitterProxy::STORED_TOKEN)) << "another user's record stays";

    // This status carries a token too, and is still no sign-in.
    proxy->handleTwitterConnectionStatusChangedMessage(nullptr, status("DECLINED"));
    EXPECT_FALSE(proxy->isLoggedIn());
}
