/*
 * Checks the LinkedIn client in two layers. The first tests feed hand-built XML straight to
 * LinkedInXml. The others run a LinkedInProxy against a local peer that plays the LinkedIn host,
 * verifies each signature and records the requests. In those a pushed status gives the proxy its
 * token, a read goes to the peer, and the answer comes back through a handler that counts
 * callbacks. Answers arrive asynchronously, so a test pumps the event loop until the expected
 * count is reached before it looks at a result.
 */
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/LinkedInProxy.h"
#include "attendee/networking/model/LinkedInSettings.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/InitInfoProxy.h"
#include "proxy/flashproxy/features/linkedin/impl/LinkedInServiceProxy.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInRecords.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "proxy/flashproxy/services/StubTestSupport.h"

#include "OutsideServices.h"

using namespace vx::attendee::networking;
using vx::flashproxy::test::ClockedStubTest;
using vx::sampleserver::OutsideServices;
namespace amf = vx::platform::amf;
using Names = NetworkingNotificationNames;

namespace {

// The service name under which the stub server's answers for LinkedIn calls are set.
const QString LINKEDIN = QStringLiteral("LinkedInServiceInterface");

// Each arg call fills the lowest marker left, so the id goes into all three %1 places first, then
// distance and shared. The id is inserted as it stands: it must hold no XML special characters,
// and no %2 or %3, which the later calls would fill.
QByteArray personXml(const QString& id, int distance = 1, int shared = 0)
{
    return QStringLiteral("<person><id>%1</id><first-name>First %1</first-name><last-name>Last</last-name>"
                          "<site-standard-profile-request><url>https://www.linkedin.test/%1</url>"
                          "</site-standard-profile-request><relation-to-viewer><distance>%2</distance>"
                          "<connections total=\"%3\"/></relation-to-viewer></person>")
        .arg(id)
        .arg(distance)
        .arg(shared)
        .toUtf8();
}

// The number of person elements and the attributes are independent, so a test can announce
// total="4" and deliver two persons. The ids run from c1 to c followed by persons, which lets a
// test tell from an id how far the parser read.
QByteArray connectionsXml(int persons, const QString& attributes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connections " + attributes.toUtf8() + ">";
    for (int i = 1; i <= persons; ++i)
        xml += personXml(QStringLiteral("c%1").arg(i));
    return xml + "</connections>\n";
}

// Collects the callbacks of both kinds of read and keeps successes and errors apart. The lists
// keep the order of arrival, so connections[1] is the second successful connections answer.
struct Answers : GetLinkedInConnectionsHandlerI, GetLinkedInProfileHandlerI {
    QList<QList<LinkedInPersonPtr>> connections;
    QList<LinkedInPersonPtr> profiles;
    int connectionErrors = 0;
    int profileErrors = 0;
    void getLinkedInConnectionsHandleReturn(const QList<LinkedInPersonPtr>& c) override { connections << c; }
    void getLinkedInConnectionsError() override { ++connectionErrors; }
    void getLinkedInProfileHandleReturn(const LinkedInPersonPtr& p) override { profiles << p; }
    void getLinkedInProfileError() override { ++profileErrors; }
    // Errors count as well, so a test that waits for the next total stops at a failure too and
    // then fails on its own checks instead of waiting on.
    int total() const { return int(connections.size() + profiles.size()) + connectionErrors + profileErrors; }
};

// The default token and secret equal those of the peer's account in SetUp, so reads signed with
// them verify. The token is attached for whatever value is given, which means a sign-out test
// shows that the status text decides, not a missing token.
std::shared_ptr<vx::flashproxy::linkedin::LinkedInConnectionStatusFDTO> status(const QString& value,
                                                                              const QString& token = "tok-1",
                                                                              const QString& secret = "tok-secret")
{
    auto s = std::make_shared<vx::flashproxy::linkedin::LinkedInConnectionStatusFDTO>();
    s->status = value;
    s->accessToken = std::make_shared<vx::flashproxy::linkedin::LinkedInTokenFDTO>();
    s->accessToken->token = token;
    s->accessToken->secret = secret;
    return s;
}

class LinkedInProxyTest : public ClockedStubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so the failure has to
        // be asked for here before the setup goes on.
        if (HasFatalFailure())
            return;
        // The peer listens before its address is read into the settings below.
        ASSERT_TRUE(peer.listen());
        // The same four values are used by the settings and by status(), so a signature verifies
        // unless a test changes one of them.
        peer.setLinkedInAccount({"appkey123456", "appsecret0123456", "tok-1", "tok-secret"});
        settings.host = peer.baseUrl();
        settings.consumerKey = "appkey123456";
        settings.consumerSecret = "appsecret0123456";
        // The test keeps its own reference to the record it registers. That is how it can plant a
        // token there later and see whether the proxy has cleared it.
        initInfo = std::make_shared<vx::flashproxy::InitInfo>();
        facade->registerProxy(std::make_shared<vx::infra::InitInfoProxy>(initInfo));
        facade->registerProxy(std::make_shared<vx::flashproxy::linkedin::LinkedInServiceProxy>());
        makeProxy();
        // Only the notifications that matter here are observed, so the tests can compare the whole
        // list of names and notice a surplus one as well as a missing one.
        observe({Names::LINKED_IN_PROXY_CONNECTED, Names::LINKED_IN_LOG_OUT,
                 vx::infra::InfraControlNotificationNames::OPEN_BROWSER_LINK});
        hear(vx::infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, opened);
    }
    void TearDown() override
    {
        // The fixture gives up its own reference before the base class tears down, and the clock's
        // pending work is run last.
        proxy.reset();
        StubTest::TearDown();
        clock.runPending();
    }
    // Replaces the registered proxy by a new one built from the current settings. A test that
    // changes settings calls this afterwards, and so does one that needs a proxy that is not
    // connected yet.
    void makeProxy()
    {
        facade->removeProxy(vx::infra::InfraModelProxiesNames::LINKED_IN_PROXY);
        proxy = std::make_shared<LinkedInProxy>(settings);
        facade->registerProxy(proxy);
    }
    // Calls the message handler directly, as a push would, with no server message around the
    // status.
    void signIn() { proxy->handleLinkedInConnectionStatusChangedMessage(nullptr, status("CONNECTED")); }
    // Searches all events logged since the logs began, so a false result says that the text was
    // not written at any point up to now.
    bool logged(const QString& text) const
    {
        for (const auto& e : logs->events)
            if (e.message.contains(text))
                return true;
        return false;
    }

    OutsideServices peer;
    LinkedInSettings settings;
    std::shared_ptr<vx::flashproxy::InitInfo> initInfo;
    std::shared_ptr<LinkedInProxy> proxy;
    // Shared, because the proxy takes its handlers as shared pointers.
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    QList<QString> opened; // the addresses sent to the browser
};

} // namespace

// How many persons an answer holds: count when LinkedIn pages, never more
// than total; fewer person elements than that, or a body that is no XML, is
// an error.
TEST(LinkedInXml, ConnectionsCount)
{
    // The number expected is the smaller of total and count. With total 5 and count 3 the body
    // still holds five persons and three are returned; with count 10 the total of 5 is the limit.
    // Total 4 with two persons is an error, not a short list.
    const struct {
        const char* attributes;
        int persons;
        int expected; // -1: an error
    } cases[] = {
        {"total=\"5\"", 5, 5},
        {"total=\"5\" count=\"3\"", 5, 3},
        {"total=\"5\" count=\"10\"", 5, 5},
        {"total=\"0\"", 0, 0},
        {"total=\"4\"", 2, -1},
    };
    for (const auto& c : cases) {
        // Puts the attributes into a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.attributes);
        const QString body = QString::fromUtf8(connectionsXml(c.persons, QString::fromLatin1(c.attributes)));
        if (c.expected < 0) {
            EXPECT_THROW(LinkedInXml::connections(body), std::runtime_error);
            continue;
        }
        const auto persons = LinkedInXml::connections(body);
        ASSERT_EQ(persons.size(), c.expected);
        // An empty list is a valid result for total 0, and last() may not be called on it.
        if (c.expected > 0) {
            // The last id shows which persons were taken: for count 3 it is c3, so the list is the
            // first three in document order.
            EXPECT_EQ(persons.last()->id, QStringLiteral("c%1").arg(c.expected));
        }
    }
    EXPECT_THROW(LinkedInXml::connections("<html><body>busy"), std::runtime_error);
    // Well-formed XML is not enough: a profile whose root element is not a person is refused too.
    EXPECT_THROW(LinkedInXml::profile("<connections total=\"0\"/>"), std::runtime_error);
}

// Missing elements leave texts empty and numbers 0.
TEST(LinkedInXml, ProfileFields)
{
    // The distance and the number of shared connections differ, so values read from each other's
    // place would show.
    const auto full = LinkedInXml::profile(QString::fromUtf8(personXml("p1", 2, 7)));
    EXPECT_EQ(full->id, "p1");
    EXPECT_EQ(full->firstName, "First p1");
    EXPECT_EQ(full->siteURL, "https://www.linkedin.test/p1");
    EXPECT_EQ(full->distance, 2);
    EXPECT_EQ(full->sharedConnections, 7);
    // Blanks around the document and a missing XML declaration are accepted.
    const auto bare = LinkedInXml::profile("  <person><id>p2</id></person>\n");
    EXPECT_TRUE(bare->industry.isEmpty());
    EXPECT_TRUE(bare->apiURL.isEmpty());
    EXPECT_EQ(bare->distance, 0);
    EXPECT_EQ(bare->sharedConnections, 0);
}

// A pushed CONNECTED status signs the reads with its token: the peer checks
// the signature and answers; each answer for the attendee replaces the
// stored connections, another person's only reaches its handler.
TEST_F(LinkedInProxyTest, SignedConnectionsAreVerifiedByThePeer)
{
    // Before any answer has been stored nobody counts as a first-degree connection.
    EXPECT_FALSE(proxy->isFirst("c1"));
    signIn();
    EXPECT_TRUE(proxy->isConnected());
    EXPECT_EQ(notificationNames(), QStringList{Names::LINKED_IN_PROXY_CONNECTED});
    // The tilde is the path segment for the signed-in attendee; the request path checked below
    // shows it.
    peer.setConnections("~", connectionsXml(2, "total=\"2\""));
    proxy->getConnections(answers, LinkedInProxyI::MY_ID);
    ASSERT_TRUE(pump([&] { return answers->total() == 1; }));
    // Fatal on a wrong count, because the next lines index into the list.
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_TRUE(peer.requests()[0].signatureValid);
    EXPECT_EQ(peer.requests()[0].path, "/v1/people/~/connections");
    ASSERT_EQ(answers->connections.size(), 1);
    EXPECT_EQ(answers->connections[0].size(), 2);
    EXPECT_TRUE(proxy->isFirst("c2"));

    // The peer now serves three persons on the same path, so c3 can only be known from the second
    // answer.
    peer.setConnections("~", connectionsXml(3, "total=\"3\""));
    proxy->getConnections(answers, LinkedInProxyI::MY_ID);
    ASSERT_TRUE(pump([&] { return answers->total() == 2; }));
    EXPECT_EQ(answers->connections[1].size(), 3);
    EXPECT_TRUE(proxy->isFirst("c3")) << "the stored connections are the latest answer's";
    EXPECT_EQ(proxy->lastConnectionsStored()->size(), 3);

    // Fewer now: a dropped connection is no longer marked.
    peer.setConnections("~", connectionsXml(1, "total=\"1\""));
    proxy->getConnections(answers, LinkedInProxyI::MY_ID);
    ASSERT_TRUE(pump([&] { return answers->total() == 3; }));
    EXPECT_TRUE(proxy->isFirst("c1"));
    EXPECT_FALSE(proxy->isFirst("c2"));
    EXPECT_EQ(proxy->lastConnectionsStored()->size(), 1);

    // Four persons are served for p7, and c4 is in none of the earlier answers. If this answer
    // were stored, isFirst would find c4 and the stored size would be 4 instead of 1.
    peer.setConnections("p7", connectionsXml(4, "total=\"4\""));
    proxy->getConnections(answers, QStringLiteral("p7"));
    ASSERT_TRUE(pump([&] { return answers->total() == 4; }));
    EXPECT_EQ(answers->connections[3].size(), 4);
    EXPECT_FALSE(proxy->isFirst("c4")) << "another person's connections are not the attendee's";
    EXPECT_EQ(proxy->lastConnectionsStored()->size(), 1);
}

// Another attendee's id travels as one encoded path segment, and the path as
// sent is what is signed.
TEST_F(LinkedInProxyTest, ProfileOfAnotherAttendee)
{
    signIn();
    // The slash would split the path, the question mark would begin a query and the blank is not
    // allowed in an address, so each of them must be encoded.
    const QString id = QStringLiteral("ab/c d?e");
    peer.setProfile(id, personXml(id, 2, 12));
    proxy->getLinkedInProfile(answers, id);
    ASSERT_TRUE(pump([&] { return answers->total() == 1; }));
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_TRUE(peer.requests()[0].signatureValid);
    // Only the id is encoded, to %2F, %20 and %3F. The colon, commas and parentheses of the field
    // list are sent as they are.
    EXPECT_EQ(peer.requests()[0].path,
              "/v1/people/id=ab%2Fc%20d%3Fe:(first-name,last-name,relation-to-viewer,id,site-standard-profile-request)");
    ASSERT_EQ(answers->profiles.size(), 1);
    EXPECT_EQ(answers->profiles[0]->distance, 2);
    EXPECT_EQ(answers->profiles[0]->sharedConnections, 12);
    EXPECT_FALSE(proxy->lastConnectionsStored()) << "a profile does not touch the connections";
}

// A wrong secret makes the peer refuse: the handler is not answered and the
// log holds neither the signed address nor a secret.
TEST_F(LinkedInProxyTest, WrongSignatureIsRefused)
{
    // The peer still expects the secret from SetUp, so the request is well formed but its
    // signature cannot match. The proxy has to be built anew to use the changed setting.
    settings.consumerSecret = "notthesecret0000";
    makeProxy();
    signIn();
    peer.setConnections("~", connectionsXml(1, "total=\"1\""));
    proxy->getConnections(answers, LinkedInProxyI::MY_ID);
    // No callback will come, so the end of the exchange is seen from the peer's recorded request
    // and an idle network.
    ASSERT_TRUE(pump([&] { return peer.requests().size() == 1 && vx::platform::remoting::test::networkIdle(); }));
    ASSERT_TRUE(pump([&] { return logged("failed with status 401"); }));
    EXPECT_FALSE(peer.requests()[0].signatureValid);
    EXPECT_EQ(peer.requests()[0].status, 401);
    EXPECT_EQ(answers->total(), 0);
    // All events are searched, not only the line about the failure, because a secret could slip
    // into an earlier message.
    for (const auto& e : logs->events) {
        EXPECT_FALSE(e.message.contains("oauth_signature")) << e.message.toStdString();
        EXPECT_FALSE(e.message.contains("notthesecret0000"));
        EXPECT_FALSE(e.message.contains("tok-secret"));
    }
}

// A body that is no XML reaches the error method, with one log line holding
// at most 100 characters of it.
TEST_F(LinkedInProxyTest, UnreadableAnswer)
{
    signIn();
    // The body is 214 characters long: ten of broken markup, 200 times x, then TAIL. TAIL begins
    // after 210 characters, so a log line cut at 100 cannot contain it.
    const QByteArray body = "<<not xml " + QByteArray(200, 'x') + "TAIL";
    peer.setConnections("~", body);
    proxy->getConnections(answers, LinkedInProxyI::MY_ID);
    ASSERT_TRUE(pump([&] { return answers->total() == 1; }));
    EXPECT_EQ(answers->connectionErrors, 1);
    EXPECT_TRUE(logged("Error in retrieving connections"));
    EXPECT_FALSE(logged("TAIL"));
    EXPECT_FALSE(proxy->lastConnectionsStored());
}

// Every status but CONNECTED drops the token, clears the init info's and the
// stored connections and tells the views.
TEST_F(LinkedInProxyTest, StatusesOtherThanConnectedSignOut)
{
    peer.setConnections("~", connectionsXml(1, "total=\"1\""));
    // The three rounds share one proxy, so each round also shows that signing in works again after
    // a sign-out.
    for (const char* value : {"LOGOUT", "FAILED", "DECLINED"}) {
        SCOPED_TRACE(value);
        // Planted anew in each round, because the sign-out of the round before has cleared it.
        initInfo->linkedInToken = status("CONNECTED")->accessToken;
        signIn();
        // The answers add up over the rounds, so the wait is for one more than before.
        const int before = answers->total();
        proxy->getConnections(answers, LinkedInProxyI::MY_ID);
        ASSERT_TRUE(pump([&] { return answers->total() == before + 1; }));
        EXPECT_TRUE(proxy->isFirst("c1"));
        // Drops the notification of the sign-in, so that the log-out must be the only one left.
        notifications.clear();
        proxy->handleLinkedInConnectionStatusChangedMessage(nullptr, status(value));
        EXPECT_FALSE(proxy->isConnected());
        EXPECT_EQ(initInfo->linkedInToken, nullptr);
        EXPECT_FALSE(proxy->lastConnectionsStored());
        EXPECT_FALSE(proxy->isFirst("c1"));
        EXPECT_EQ(notificationNames(), QStringList{Names::LINKED_IN_LOG_OUT});
    }
}

// A read still out when the attendee signs out is never answered.
TEST_F(LinkedInProxyTest, ReadsOutAtSignOutAreDropped)
{
    signIn();
    peer.setConnections("~", connectionsXml(1, "total=\"1\""));
    proxy->getConnections(answers, LinkedInProxyI::MY_ID);
    // Signs out before this test has pumped any events, so the read is still under way.
    proxy->handleLinkedInConnectionStatusChangedMessage(nullptr, status("LOGOUT"));
    clock.advance(100);
    // There is nothing to wait for when no answer is expected. Up to 20 rounds of event
    // processing, each limited to 10 ms, give a late answer the chance to show up.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(answers->total(), 0);
    EXPECT_FALSE(proxy->lastConnectionsStored());
}

// connect takes the init info's token without asking the server; without
// one it opens the sign-in page the server names.
TEST_F(LinkedInProxyTest, Connect)
{
    initInfo->linkedInToken = status("CONNECTED")->accessToken;
    proxy->connect();
    // Checked without pumping: with a token at hand the proxy is connected as soon as connect
    // returns.
    EXPECT_TRUE(proxy->isConnected());
    EXPECT_EQ(notificationNames(), QStringList{Names::LINKED_IN_PROXY_CONNECTED});

    // The first proxy is connected by now, so the second half needs both an empty init info and a
    // new proxy.
    initInfo->linkedInToken.reset();
    makeProxy();
    notifications.clear();
    opened.clear();
    server.setAnswer(LINKEDIN, "getLinkedInAuthorizationUrl", amf::Value("https://www.linkedin.test/auth?t=1"));
    proxy->connect();
    ASSERT_TRUE(pump([&] { return !notifications.isEmpty(); }));
    EXPECT_EQ(callsOf("getLinkedInAuthorizationUrl"), 1);
    EXPECT_EQ(notificationNames(), QStringList{vx::infra::InfraControlNotificationNames::OPEN_BROWSER_LINK});
    EXPECT_EQ(opened, QList<QString>{QStringLiteral("https://www.linkedin.test/auth?t=1")});
    // Opening the page does not connect the client; it is a CONNECTED status that does.
    EXPECT_FALSE(proxy->isConnected());
}

// logout asks the server and sends the signed invalidation at once; the
// client stays connected until the server's status comes.
TEST_F(LinkedInProxyTest, Logout)
{
    server.setAnswer(LINKEDIN, "linkedInLogout", amf::Value());
    signIn();
    proxy->logout();
    // Waits for both the server call and the peer's request, and so does not depend on which comes
    // first.
    ASSERT_TRUE(pump([&] { return callsOf("linkedInLogout") == 1 && peer.requests().size() == 1; }));
    EXPECT_EQ(peer.requests()[0].path, "/uas/oauth/invalidateToken");
    EXPECT_TRUE(peer.requests()[0].signatureValid);
    EXPECT_EQ(peer.requests()[0].status, 200);
    // The stub server pushes no status here, so nothing has told the client to sign out.
    EXPECT_TRUE(proxy->isConnected());
}

// Reads go only to an https host or a loopback peer.
TEST_F(LinkedInProxyTest, PlainHttpToAnOutsideHostIsRefused)
{
    const struct {
        const char* host;
        bool usable;
    } cases[] = {{"https://api.linkedin.com", true},     {"http://api.linkedin.com", false},
                 {"http://127.0.0.1:8080", true},        {"http://localhost:9", true},
                 {"ftp://api.linkedin.com", false},      {"not a host", false}};
    for (const auto& c : cases) {
        LinkedInSettings s;
        s.host = QString::fromLatin1(c.host);
        EXPECT_EQ(s.isUsableHost(), c.usable) << c.host;
    }
    settings.host = QStringLiteral("http://api.linkedin.test");
    makeProxy();
    signIn();
    proxy->getConnections(answers, LinkedInProxyI::MY_ID);
    // Checked without pumping: the refusal is logged before getConnections returns, and the
    // handler gets neither an answer nor an error.
    EXPECT_TRUE(logged("neither https nor a loopback address"));
    EXPECT_EQ(answers->total(), 0);
}
