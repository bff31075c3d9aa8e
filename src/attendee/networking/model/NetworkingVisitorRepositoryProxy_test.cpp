/*
 * Runs the visitor repository inside a facade against a stub server, with the session values, the
 * message queue and the service proxies built again for each test. Small builders make the
 * records, which reach the repository in one of three ways: as the server's answer to its own
 * call, as a push through the queue, or handed straight to a handler method. Answers from the
 * server arrive while pump() runs, so a test waits for a condition before it checks the lists.
 * What the repository asked is read from the server's recorded calls, and what it told the views
 * from the observed notifications.
 */
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "attendee/networking/view/sorts/AttendeesSort.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/impl/VisitServiceProxy.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "common/infra/model/QueueMessageEvent.h"
#include "proxy/flashproxy/services/StubTestSupport.h"

using namespace vx::attendee::networking;
using vx::flashproxy::test::ClockedStubTest;
using vx::flashproxy::visit::RepFDTO;
using vx::flashproxy::visit::RuntimeOnlineVisitorFDTO;
using vx::flashproxy::visit::RuntimeVisitorListFDTO;
using vx::flashproxy::visit::VisitorCountFDTO;
namespace amf = vx::platform::amf;
using Names = NetworkingNotificationNames;

namespace {

const QString VISIT = QStringLiteral("VisitServiceInterface");
const QString CONNECTION = QStringLiteral("FlashClientConnectionInterface");
const QString QUEUE = QStringLiteral("queue-test");

// The default avatar is a relative path without a leading slash, while rep() uses one with a
// slash. Between them they cover both ways of joining a path to the static URL: "a.png" and
// "/rep.png" both end up behind exactly one slash.
std::shared_ptr<RuntimeOnlineVisitorFDTO> visitor(double suffix, const QString& avatar = QStringLiteral("a.png"))
{
    auto v = std::make_shared<RuntimeOnlineVisitorFDTO>();
    v->summaryInfo = std::make_shared<vx::flashproxy::user::UserInfoFDTO>();
    v->summaryInfo->avatarUrl = avatar;
    v->summaryInfo->onlineStatus = QStringLiteral("ONLINE");
    v->userSession = std::make_shared<vx::flashproxy::visit::UserSessionFDTO>();
    v->userSession->sessionSuffix = suffix;
    return v;
}

// A negative total stands for "as many as the list holds", so a total of 0 can still be given.
// visitors({2}, 0) is one person with a total of 0, as when the last visitor leaves the location,
// while visitors({5, 7}) has a total of 2.
std::shared_ptr<RuntimeVisitorListFDTO> visitors(QList<double> suffixes, qint32 total = -1)
{
    auto list = std::make_shared<RuntimeVisitorListFDTO>();
    for (double s : suffixes)
        list->visitors << visitor(s);
    list->totalVisitorsNum = total >= 0 ? total : qint32(suffixes.size());
    return list;
}

// The suffixes run upwards from the first one, so the place of an entry can be worked out:
// offline(500, 40) gives 500 to 539, and its twentieth person is 519.
QList<std::shared_ptr<RuntimeOnlineVisitorFDTO>> offline(int from, int count)
{
    QList<std::shared_ptr<RuntimeOnlineVisitorFDTO>> result;
    for (int i = 0; i < count; ++i)
        result << visitor(from + i);
    return result;
}

// Without a session there is no suffix to file the representative under; the suffix argument is
// then ignored.
std::shared_ptr<RepFDTO> rep(double suffix, bool withSession = true)
{
    auto r = std::make_shared<RepFDTO>();
    if (withSession) {
        r->session = std::make_shared<vx::flashproxy::visit::UserSessionFDTO>();
        r->session->sessionSuffix = suffix;
    }
    r->summaryInfo = std::make_shared<vx::flashproxy::user::UserInfoFDTO>();
    r->summaryInfo->avatarUrl = QStringLiteral("/rep.png");
    return r;
}

// The counts are doubles here although the repository keeps whole numbers, which lets a test send
// a fraction such as 4.9.
std::shared_ptr<VisitorCountFDTO> counts(double location, double venue)
{
    auto c = std::make_shared<VisitorCountFDTO>();
    c->locationVisitorCount = location;
    c->venueVisitorCount = venue;
    return c;
}

// Keeps the collection's own order, so comparing the result with a list checks the sorting as well
// as the content.
QList<double> suffixes(const vx::infra::CheckArrayCollection& list)
{
    QList<double> result;
    for (const QVariant& v : list.toList())
        result << v.toDouble();
    return result;
}

amf::Value pushed(const QString& type, const amf::Value& data)
{
    // The number lives as long as the process, so no two pushes share a message id, even across
    // tests.
    static int id = 0;
    auto m = std::make_shared<vx::flashproxy::ServerMessage>();
    m->messageId = QStringLiteral("visit-%1").arg(++id);
    // The feature type is what the queue's listeners register for, see registerToData() below; the
    // message type tells the pushes of that feature apart.
    m->featureType = VISIT;
    m->messageType = type;
    m->flashDTO = data;
    return amf::Value(m);
}

// Holds the repository with its surroundings and the helpers that read the server's call record.
// The two plain objects stand in for views, since the repository tells its users apart by address
// alone.
class RepositoryTest : public ClockedStubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A failed assertion in the base set-up only leaves that function, so without this check
        // the code below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        vx::infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        session.insert(QStringLiteral("pollingInterval"), 1000.0);
        // The tests rely on these keys: isMyUser() is checked against the user's, and the
        // location's and venue's appear as the first argument of the calls that register and
        // unregister for pushes.
        session.insert(QStringLiteral("userPK"), QStringLiteral("USER_1"));
        session.insert(QStringLiteral("venuePK"), QStringLiteral("VENUE_1"));
        session.insert(QStringLiteral("locationPK"), QStringLiteral("LOC_1"));
        session.insert(QStringLiteral("kestrovaStaticURL"), QStringLiteral("http://static.test"));
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        queue = std::make_shared<vx::infra::MessagesQueueProxy>(QUEUE);
        facade->registerProxy(queue);
        facade->registerProxy(std::make_shared<vx::flashproxy::visit::VisitServiceProxy>());
        facade->registerProxy(std::make_shared<vx::flashproxy::helper::FlashClientConnectionProxy>());
        // Both operations need an answer for the calls to succeed, but its content doesn't matter,
        // as the repository's handlers for them are empty.
        server.setAnswer(CONNECTION, QStringLiteral("registerVisibleFeature"), amf::Value());
        server.setAnswer(CONNECTION, QStringLiteral("unregisterVisibleFeature"), amf::Value());
        // Registered after the session values, the queue and the service proxies, so that whatever
        // it looks up on registration is already in the facade.
        repository = std::make_shared<NetworkingVisitorRepositoryProxy>();
        facade->registerProxy(repository);
        // A test that counts some other notification has to observe it itself, as the one with
        // SOFT_ERROR does.
        observe({Names::NETWORKING_VISITOR_REPOSITORY_READY, Names::NETWORKING_VISITOR_REPOSITORY_RESET,
                 Names::VENUE_VISITORS_NUMBER_UPDATED, Names::LOCATION_VISITORS_NUMBER_UPDATED, Names::REPS_REFRESHED,
                 Names::OFFLINES_INJECTED});
    }
    void TearDown() override
    {
        // The queue is null when the base set-up failed, because the test framework runs the
        // tear-down even then.
        if (queue)
            queue->disconnect();
        queue.reset();
        repository.reset();
        StubTest::TearDown();
        // Comes last, so that timers still waiting after the base tear-down run here and not
        // during the next test.
        clock.runPending();
    }

    // Counts from the start of the test and is never set back, so expectations are running totals,
    // such as 1, 2 and 3 after three top-ups.
    int count(const QString& name) const { return int(notificationNames().count(name)); }
    // The (first, end) arguments of every call of the operation, in order.
    QList<QPair<int, int>> ranges(const QString& operation) const
    {
        QList<QPair<int, int>> result;
        for (const auto& m : server.messages())
            if (m.operation == operation && m.arguments.size() == 2)
                result << qMakePair(m.arguments[0].toInt(), m.arguments[1].toInt());
        return result;
    }
    // Takes the first argument of each matching call, which for the visible-feature calls is the
    // location's or the venue's key.
    QStringList keysOf(const QString& operation) const
    {
        QStringList result;
        for (const auto& m : server.messages())
            if (m.operation == operation && !m.arguments.isEmpty())
                result << m.arguments[0].toString();
        return result;
    }
    // No totals are given, so each list's total is its length. After a load these totals are also
    // the repository's two visitor counts.
    void answerLists(QList<double> venue, QList<double> location)
    {
        server.setAnswer(VISIT, QStringLiteral("getVenueVisitorList"), amf::Value(visitors(venue)));
        server.setAnswer(VISIT, QStringLiteral("getLocationVisitorList"), amf::Value(visitors(location)));
    }
    // A loaded repository: the venue list's answer first, then the location's.
    void load(QList<double> venue, QList<double> location)
    {
        // Handing in the counts marks the repository initialized without a call to the server.
        // Pushes that come before the first counts are dropped, so tests that push after load()
        // depend on this line.
        repository->getLocationAndVenueVisitorCountHandleReturn(counts(0, 0));
        answerLists(venue, location);
        repository->addUsingComponent(&user);
        // The answers can't have come yet, as nothing has been pumped, so the reset must still be
        // running. This fails if the user was already known, because only a first user starts a
        // reset. A failed assertion leaves this helper but not the calling test.
        ASSERT_TRUE(repository->isResetting());
        ASSERT_TRUE(pump([&] { return !repository->isResetting(); }));
    }

    std::shared_ptr<vx::infra::MessagesQueueProxy> queue;
    std::shared_ptr<NetworkingVisitorRepositoryProxy> repository;
    QObject user;
    QObject otherUser;
};

} // namespace

// The first user loads both lists once from the start; a second user, during
// or after the reset, asks nothing. The reset's end puts the location first,
// sorts the online list, registers the location's and the venue's pushes and
// tells the views once.
TEST_F(RepositoryTest, FirstUserLoadsTheListsOnce)
{
    load({5, 7, 3, 9}, {7, 3});
    // Adding the same view twice counts once, which is why two further calls make two users and
    // not three.
    repository->addUsingComponent(&user);
    repository->addUsingComponent(&otherUser);
    EXPECT_EQ(repository->usersCount(), 2);
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("registerVisibleFeature")) == 2; }));
    // One range in the record means one call: neither the repeated user nor the second one asked
    // again. The end of 100 is CHUNK_SIZE.
    EXPECT_EQ(ranges(QStringLiteral("getVenueVisitorList")), (QList<QPair<int, int>>{{0, 100}}));
    EXPECT_EQ(ranges(QStringLiteral("getLocationVisitorList")), (QList<QPair<int, int>>{{0, 100}}));
    EXPECT_EQ(keysOf(QStringLiteral("registerVisibleFeature")), QStringList({"LOC_1", "VENUE_1"}));
    EXPECT_EQ(count(Names::NETWORKING_VISITOR_REPOSITORY_RESET), 1);
    // The location's 7 and 3 come first, then 9 and 5, with the larger suffix first inside each
    // group.
    EXPECT_EQ(suffixes(*repository->onlineVisitorsDataProvider()), (QList<double>{7, 3, 9, 5}));
    // The location's visitors lead the all list, in an order that depends on
    // which list answer came first.
    const QList<double> all = suffixes(*repository->allVisitorsDataProvider());
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(QSet<double>({all[0], all[1]}), QSet<double>({7, 3}));
    // The all list isn't sorted by suffix: behind the location's visitors, 5 stays before 9 as in
    // the venue's answer.
    EXPECT_EQ(all.mid(2), (QList<double>{5, 9}));
    // Replaces the 0 that load() handed in with the total of the venue list; the location's 2
    // comes about the same way.
    EXPECT_EQ(repository->numOfVenueVisitors(), 4);
    EXPECT_EQ(repository->numOfLocationVisitors(), 2);
    EXPECT_EQ(repository->getVisitorBySessionSuffix(5)->summaryInfo->avatarUrl, "http://static.test/a.png");
    EXPECT_TRUE(repository->isVisitorOnLocationBySessionSuffix(3));
    EXPECT_FALSE(repository->isVisitorOnLocationBySessionSuffix(5));
}

// The last user clears the lists and unregisters the pushes; representatives,
// counts and LinkedIn connections stay. An unknown user changes nothing.
TEST_F(RepositoryTest, LastUserClears)
{
    load({5, 7}, {7});
    repository->getAllBoothRepsForRuntimeHandleReturn({rep(40)});
    auto person = std::make_shared<LinkedInPerson>();
    person->id = QStringLiteral("li-1");
    repository->getLinkedInConnectionsHandleReturn({person});
    repository->addUsingComponent(&otherUser);
    repository->removeUsingComponent(&user);
    // The second removal of the same view must not count against the other user, or the lists
    // would be emptied too early.
    repository->removeUsingComponent(&user);
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 2) << "one user still shows the lists";
    QObject stranger;
    repository->removeUsingComponent(&stranger);
    repository->removeUsingComponent(&otherUser);
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 0);
    EXPECT_EQ(repository->onlineVisitorsDataProvider()->length(), 0);
    EXPECT_EQ(repository->getVisitorBySessionSuffix(5), nullptr);
    EXPECT_EQ(suffixes(*repository->repsDataProvider()), QList<double>{40});
    // The total from the venue list outlives the clear, so the count can still be shown while the
    // lists are empty.
    EXPECT_EQ(repository->numOfVenueVisitors(), 2);
    EXPECT_TRUE(repository->isLinkedInFirst("li-1"));
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("unregisterVisibleFeature")) == 2; }));
    EXPECT_EQ(keysOf(QStringLiteral("unregisterVisibleFeature")), QStringList({"LOC_1", "VENUE_1"}));
}

// A failed first list call gives the reset up: the next chunk loads, and the
// next first user starts a reset of its own.
TEST_F(RepositoryTest, FailedFirstListCallDoesNotLeaveTheResetHanging)
{
    repository->getLocationAndVenueVisitorCountHandleReturn(counts(0, 0));
    // Only the venue call fails. The location call is answered, which shows that one failure of
    // the pair is enough to give the reset up.
    server.setFault(VISIT, QStringLiteral("getVenueVisitorList"),
                    vx::sampleserver::ServerFault{QStringLiteral("Server.Processing"), QStringLiteral("down")});
    server.setAnswer(VISIT, QStringLiteral("getLocationVisitorList"), amf::Value(visitors({1})));
    observe({vx::infra::InfraModelNotificationNames::SOFT_ERROR});
    repository->addUsingComponent(&user);
    ASSERT_TRUE(pump([&] { return count(vx::infra::InfraModelNotificationNames::SOFT_ERROR) == 1; }));
    // Waits for the location call too, so that the checks below don't run before both calls of the
    // pair have reached the server.
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("getLocationVisitorList")) == 1; }));
    EXPECT_FALSE(repository->isResetting());
    EXPECT_EQ(count(Names::NETWORKING_VISITOR_REPOSITORY_RESET), 0);
    answerLists({1, 2}, {1});
    repository->getNextChunk();
    // The second venue call is the chunk's; the first was the failed one. It can only go out if
    // the failure released whatever holds back further loading.
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("getVenueVisitorList")) == 2; }));
    // Visitor 1 is in both answers but takes one place in the all list, hence 2 entries and not 3.
    ASSERT_TRUE(pump([&] { return repository->allVisitorsDataProvider()->length() == 2; }));
    // Removing the only user clears the lists and makes the same view a first user again. The
    // single reset notification expected below is this new reset's, since the failed one sent
    // none.
    repository->removeUsingComponent(&user);
    repository->addUsingComponent(&user);
    ASSERT_TRUE(pump([&] { return count(Names::NETWORKING_VISITOR_REPOSITORY_RESET) == 1; }));
}

// Answers of a reset that was cleared are dropped: nothing fills the lists
// and nothing registers for pushes after the clear; a new first user loads anew.
TEST_F(RepositoryTest, AnswersOfAClearedResetAreDropped)
{
    repository->getLocationAndVenueVisitorCountHandleReturn(counts(0, 0));
    answerLists({5, 7}, {7});
    // Keeps the venue answer at the server, so that the clear surely falls between the call and
    // its answer.
    server.setHold(VISIT, QStringLiteral("getVenueVisitorList"), true);
    repository->addUsingComponent(&user);
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1; }));
    repository->removeUsingComponent(&user);
    EXPECT_FALSE(repository->isResetting());
    server.releaseHeld();
    // Waits until both answers have gone through. Without this the checks for empty lists could
    // pass simply because nothing had arrived yet.
    ASSERT_TRUE(pump([&] {
        return callsOf(QStringLiteral("getLocationVisitorList")) == 1 && server.heldCount() == 0 &&
               vx::platform::remoting::test::networkIdle();
    }));
    clock.advance(100);
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 0);
    EXPECT_EQ(callsOf(QStringLiteral("registerVisibleFeature")), 0);
    EXPECT_EQ(count(Names::NETWORKING_VISITOR_REPOSITORY_RESET), 0);
    server.setHold(VISIT, QStringLiteral("getVenueVisitorList"), false);
    repository->addUsingComponent(&user);
    ASSERT_TRUE(pump([&] { return count(Names::NETWORKING_VISITOR_REPOSITORY_RESET) == 1; }));
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 2);
}

// The lists cleared while the venue list's answer is out (the server holds
// it back, so the order is real), then a new first user: the cleared reset's
// answer, arriving after the clear and before the new reset's own, neither
// fills the new lists nor ends the new reset.
TEST_F(RepositoryTest, ALateAnswerOfAClearedResetDoesNotFillTheNewLists)
{
    const QString venueList = QStringLiteral("getVenueVisitorList");
    repository->getLocationAndVenueVisitorCountHandleReturn(counts(0, 0));
    answerLists({5, 7}, {7});
    // A delay is used in place of a hold so that the first answer stays on its way by itself while
    // the second reset gets different settings. The call already out keeps its delay and its old
    // content, 5 and 7.
    server.setDelay(VISIT, venueList, 5000);
    repository->addUsingComponent(&user);
    ASSERT_TRUE(pump([&] { return callsOf(venueList) == 1; }));
    repository->removeUsingComponent(&user);

    server.setDelay(VISIT, venueList, 0);
    answerLists({9, 4}, {4});
    repository->addUsingComponent(&user);
    // The new reset counts as under way from the start, even though its list calls wait until the
    // cleared reset's call is answered.
    ASSERT_TRUE(repository->isResetting());
    EXPECT_FALSE(vx::platform::remoting::test::networkIdle()) << "the cleared reset's answer is still on its way";
    // Lets the delayed answer out; once it has been dropped, the waiting reset can send its own
    // calls.
    clock.advance(5000);
    ASSERT_TRUE(pump([&] { return !repository->isResetting(); }));
    ASSERT_TRUE(pump([] { return vx::platform::remoting::test::networkIdle(); }));
    clock.advance(100);
    // Visitor 4 leads although 9 is larger, because 4 is on the location. 5 and 7 were only in the
    // cleared reset's answer and must not appear.
    EXPECT_EQ(suffixes(*repository->onlineVisitorsDataProvider()), (QList<double>{4, 9}));
    EXPECT_EQ(suffixes(*repository->allVisitorsDataProvider()).size(), 2);
    EXPECT_EQ(repository->getVisitorBySessionSuffix(5), nullptr);
    EXPECT_EQ(repository->getVisitorBySessionSuffix(7), nullptr);
    EXPECT_EQ(count(Names::NETWORKING_VISITOR_REPOSITORY_RESET), 1);
}

// The next chunk starts after the lists held; nothing while a reset or a
// chunk is out.
TEST_F(RepositoryTest, NextChunkAsksFromTheListLengths)
{
    QList<double> venue, location;
    // A short venue page (no more than a chunk is ever taken).
    for (int i = 1; i <= 60; ++i)
        venue << i;
    // Suffixes 1001 to 1100 don't overlap with the venue's 1 to 60, so the two list lengths can't
    // be mixed up.
    for (int i = 1; i <= 100; ++i)
        location << 1000 + i;
    load(venue, location);
    server.setHold(VISIT, QStringLiteral("getVenueVisitorList"), true);
    server.setHold(VISIT, QStringLiteral("getLocationVisitorList"), true);
    // The second call finds the first one's pair still out and does nothing; the holds keep that
    // pair out for certain.
    repository->getNextChunk();
    repository->getNextChunk();
    ASSERT_TRUE(pump([&] { return server.heldCount() == 2; }));
    EXPECT_EQ(ranges(QStringLiteral("getLocationVisitorList")).last(), qMakePair(100, 200));
    // The start is the number of entries held, not a multiple of the chunk size: 60 held gives 60
    // to 160. It also shows that the 100 people known only from the location list don't count
    // towards the venue list.
    EXPECT_EQ(ranges(QStringLiteral("getVenueVisitorList")).last(), qMakePair(60, 160));
    EXPECT_EQ(ranges(QStringLiteral("getVenueVisitorList")).size(), 2) << "one pair at a time";
}

// Pushes reach the repository from the queue once it is initialized; one
// that comes before the first counts answer is dropped for good.
TEST_F(RepositoryTest, PushesHeardFromTheQueue)
{
    server.setAnswer(VISIT, QStringLiteral("getLocationAndVenueVisitorCount"), amf::Value(counts(3, 12)));
    // Holding the counts back keeps the repository uninitialized while the first push arrives.
    server.setHold(VISIT, QStringLiteral("getLocationAndVenueVisitorCount"), true);
    repository->initialize();
    // A listener after the repository's: once it heard a message, so did the repository.
    auto owner = std::make_shared<int>(0);
    int heard = 0;
    queue->registerToData(VISIT, owner, [&](const vx::infra::QueueMessageEvent&) { ++heard; });
    queue->switchOn();
    // A push sent before the queue has subscribed might miss it, so both the subscription and the
    // held counts call are awaited.
    ASSERT_TRUE(pump([&] { return server.subscriptionCount(QUEUE) == 1 && server.heldCount() == 1; }));
    server.push(QUEUE, pushed(QStringLiteral("UserEnteredVenue"), amf::Value(visitors({77}, 13))));
    ASSERT_TRUE(pump([&] { return heard == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(pump([&] { return repository->isInitialized(); }));
    // The dropped push carried a total of 13; the 12 comes from the counts answer, so neither the
    // person nor the total was taken.
    EXPECT_EQ(repository->numOfVenueVisitors(), 12);
    EXPECT_EQ(repository->getVisitorBySessionSuffix(77), nullptr) << "came before the first counts";
    EXPECT_EQ(count(Names::NETWORKING_VISITOR_REPOSITORY_READY), 1);
    server.push(QUEUE, pushed(QStringLiteral("UserEnteredVenue"), amf::Value(visitors({78}, 14))));
    ASSERT_TRUE(pump([&] { return repository->numOfVenueVisitors() == 14; }));
    // No view uses the lists in this test, yet the push fills them: following pushes depends on
    // being initialized, not on having users.
    EXPECT_EQ(suffixes(*repository->onlineVisitorsDataProvider()), QList<double>{78});
    server.push(QUEUE, pushed(QStringLiteral("UpdateVisitorCount"), amf::Value(counts(4.9, 20))));
    ASSERT_TRUE(pump([&] { return repository->numOfVenueVisitors() == 20; }));
    EXPECT_EQ(repository->numOfLocationVisitors(), 4) << "truncated";
    EXPECT_EQ(count(Names::NETWORKING_VISITOR_REPOSITORY_READY), 1);
}

// The visit pushes, each on a loaded repository with venue 1, 2, 3 and 2 on
// the location.
TEST_F(RepositoryTest, VisitPushes)
{
    // Expected state after one push. Before it, each case has 2, 3, 1 in the online list, 2, 1, 3
    // in the all list, 3 visitors in the venue and 1 on the location.
    struct Case {
        const char* name;
        std::function<void(NetworkingVisitorRepositoryProxy&)> push;
        QList<double> online, all;
        qint32 venueCount, locationCount;
        bool twoOnLocation, threeOnLocation;
    };
    // The online list is sorted again after a push, while the all list keeps its order: visitor 3
    // entering the location moves to the front of the first but stays last in the second. A
    // newcomer such as 9 is appended to the all list. When the leaver is unknown, the push's total
    // is ignored as well, so the venue count stays 3 and doesn't become 2.
    const Case cases[] = {
        {"entered location", [](auto& r) { r.handleUserEnteredLocationMessage(nullptr, visitors({3}, 2)); },
         {3, 2, 1}, {2, 1, 3}, 3, 2, true, true},
        {"left location", [](auto& r) { r.handleUserLeftLocationMessage(nullptr, visitors({2}, 0)); },
         {3, 2, 1}, {2, 1, 3}, 3, 0, false, false},
        {"entered venue", [](auto& r) { r.handleUserEnteredVenueMessage(nullptr, visitors({9}, 4)); },
         {2, 9, 3, 1}, {2, 1, 3, 9}, 4, 1, true, false},
        {"left venue", [](auto& r) { r.handleUserLeftVenueMessage(nullptr, visitors({3}, 2)); },
         {2, 1}, {2, 1, 3}, 2, 1, true, false},
        {"left venue, unknown", [](auto& r) { r.handleUserLeftVenueMessage(nullptr, visitors({99}, 2)); },
         {2, 3, 1}, {2, 1, 3}, 3, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the view a first user again, so that load() starts a fresh reset. In the first
        // round the view isn't a user yet and the call changes nothing.
        repository->removeUsingComponent(&user);
        load({1, 2, 3}, {2});
        c.push(*repository);
        EXPECT_EQ(suffixes(*repository->onlineVisitorsDataProvider()), c.online);
        EXPECT_EQ(suffixes(*repository->allVisitorsDataProvider()), c.all);
        EXPECT_EQ(repository->numOfVenueVisitors(), c.venueCount);
        EXPECT_EQ(repository->numOfLocationVisitors(), c.locationCount);
        EXPECT_EQ(repository->isVisitorOnLocationBySessionSuffix(2), c.twoOnLocation);
        EXPECT_EQ(repository->isVisitorOnLocationBySessionSuffix(3), c.threeOnLocation);
    }
}

// A venue leaver shows offline, stays in the all list until the next flush,
// and the top-up may bring it back as an offline entry.
TEST_F(RepositoryTest, VenueLeaverBecomesOffline)
{
    load({1, 2, 3}, {});
    repository->handleUserLeftVenueMessage(nullptr, visitors({2}, 2));
    EXPECT_EQ(repository->getVisitorBySessionSuffix(2)->summaryInfo->onlineStatus, "OFFLINE");
    repository->flushOfflines();
    // The flush takes 2 out of its middle place and the top-up appends it again, which turns 1, 2,
    // 3 into 1, 3, 2.
    EXPECT_EQ(suffixes(*repository->allVisitorsDataProvider()), (QList<double>{1, 3, 2})) << "flushed, topped up";
    EXPECT_EQ(count(Names::OFFLINES_INJECTED), 1);
    // The leaver was already in the offline list, so there was someone to add without asking the
    // server.
    EXPECT_EQ(callsOf(QStringLiteral("getOfflineVisitors")), 0);
}

// The top-up asks once for offline people, fills the all list up to 50 in
// the answer's order, and asks again only once the offline list is empty.
TEST_F(RepositoryTest, OfflineTopUp)
{
    QList<double> thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << i;
    load(thirty, {});
    // This empty answer is held for the whole test; the people are handed straight to the handler
    // further down, which fixes the moment they arrive.
    server.setAnswer(VISIT, QStringLiteral("getOfflineVisitors"), amf::Value(std::make_shared<amf::Array>()));
    server.setHold(VISIT, QStringLiteral("getOfflineVisitors"), true);
    repository->flushOfflines();
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(count(Names::OFFLINES_INJECTED), 0);
    repository->flushOfflines();
    EXPECT_EQ(count(Names::OFFLINES_INJECTED), 1) << "a request is out: nothing added, still told";
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 30);
    repository->getOfflineVisitorsHandleReturn(offline(500, 40));
    // 30 entries leave room for 20 up to the minimum of 50, so of the 40 people 500 to 519 are
    // added at places 30 to 49 and 20 are left over.
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 50);
    EXPECT_EQ(repository->allVisitorsDataProvider()->getItemAt(30).toDouble(), 500);
    EXPECT_EQ(repository->allVisitorsDataProvider()->getItemAt(49).toDouble(), 519);
    EXPECT_EQ(count(Names::OFFLINES_INJECTED), 2);
    repository->flushOfflines();
    EXPECT_EQ(count(Names::OFFLINES_INJECTED), 3) << "flushed the 20, then 20 back";
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 50);
    EXPECT_EQ(server.heldCount(), 1) << "no second request";
}

// An empty offline answer adds nothing but is told, and the next top-up asks again.
TEST_F(RepositoryTest, EmptyOfflineAnswer)
{
    load({1}, {});
    server.setAnswer(VISIT, QStringLiteral("getOfflineVisitors"), amf::Value(std::make_shared<amf::Array>()));
    repository->flushOfflines();
    ASSERT_TRUE(pump([&] { return count(Names::OFFLINES_INJECTED) == 1; }));
    EXPECT_EQ(repository->allVisitorsDataProvider()->length(), 1);
    // The empty answer left the offline list empty and ended the request, so this top-up has to
    // ask again: two calls in all.
    repository->flushOfflines();
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("getOfflineVisitors")) == 2; }));
}

// With 50 entries the top-up does nothing.
TEST_F(RepositoryTest, FullAllListIsNotToppedUp)
{
    QList<double> fifty;
    for (int i = 1; i <= 50; ++i)
        fifty << i;
    load(fifty, {});
    repository->flushOfflines();
    // Gives a late call or notification time to show before the test expects none.
    clock.advance(100);
    EXPECT_EQ(count(Names::OFFLINES_INJECTED), 0);
    EXPECT_EQ(callsOf(QStringLiteral("getOfflineVisitors")), 0);
}

// An answer with all representatives replaces the list, so an empty one empties it, while the
// pushes change single entries. Entries are matched by session suffix and not by object: a second
// record for 3 replaces the first without a second place in the list, and a new record for 1
// removes the old one. The two refresh notifications belong to the two full answers; the three
// pushes send none.
TEST_F(RepositoryTest, Representatives)
{
    repository->getAllBoothRepsForRuntimeHandleReturn({rep(1), rep(2, false), rep(3)});
    EXPECT_EQ(suffixes(*repository->repsDataProvider()), (QList<double>{1, 3})) << "no session: skipped";
    EXPECT_EQ(repository->getRepBySessionSuffix(1)->summaryInfo->avatarUrl, "http://static.test/rep.png");
    const auto later = rep(3);
    repository->handleRepEnteredBoothMessage(nullptr, later);
    repository->handleRepEnteredBoothMessage(nullptr, rep(4));
    EXPECT_EQ(suffixes(*repository->repsDataProvider()), (QList<double>{1, 3, 4}));
    EXPECT_EQ(repository->getRepBySessionSuffix(3), later);
    repository->handleRepLeftBoothMessage(nullptr, rep(1));
    EXPECT_EQ(repository->getRepBySessionSuffix(1), nullptr);
    repository->getAllBoothRepsForRuntimeHandleReturn({});
    EXPECT_EQ(repository->repsDataProvider()->length(), 0);
    EXPECT_EQ(count(Names::REPS_REFRESHED), 2);
}

// A refused count still initializes, once, with both counts 0.
TEST_F(RepositoryTest, CountRefusal)
{
    QList<qint32> located;
    // The observer stores the count sent with the notification, which the list of names doesn't
    // show.
    facade->registerObserver(Names::LOCATION_VISITORS_NUMBER_UPDATED, &located,
                             [&located](qint32 count) { located << count; });
    auto refusal = std::make_shared<vx::flashproxy::AccessNotAllowedException>();
    refusal->displayMessage = QStringLiteral("not for guests");
    repository->getLocationAndVenueVisitorCountHandleAccessNotAllowedException(refusal);
    repository->getLocationAndVenueVisitorCountHandleReturn(counts(1, 2));
    EXPECT_TRUE(repository->isInitialized());
    // The refusal sends both counts, although they were 0 before, and then the ready notification.
    // The later answer sends the counts again but no second ready, which makes five in this order.
    EXPECT_EQ(notificationNames(),
              QStringList({Names::LOCATION_VISITORS_NUMBER_UPDATED, Names::VENUE_VISITORS_NUMBER_UPDATED,
                           Names::NETWORKING_VISITOR_REPOSITORY_READY, Names::LOCATION_VISITORS_NUMBER_UPDATED,
                           Names::VENUE_VISITORS_NUMBER_UPDATED}));
    EXPECT_EQ(located, (QList<qint32>{0, 1}));
    // The observer writes into a local list, so it has to go before the list does.
    facade->removeObserver(Names::LOCATION_VISITORS_NUMBER_UPDATED, &located);
    EXPECT_EQ(logs->count(vx::platform::logging::LogLevel::Error, "not for guests"), 1);
}

// putAllOnLocationFirst moves location visitors behind the leading block in
// reverse order of their former places; the sort puts location first, then
// the larger suffix, empty slots last.
TEST_F(RepositoryTest, LocationFirstOrders)
{
    // A=1 (on), B=2, C=3 (on), D=4, E=5 (on).
    load({1, 2, 3, 4, 5}, {});
    for (double s : {1, 3, 5})
        repository->handleUserEnteredLocationMessage(nullptr, visitors({s}));
    repository->putAllOnLocationFirst();
    // Visitor 1 already leads and stays. Moving 3 behind it gives 1, 3, 2, 4, 5, and moving 5 to
    // that same place gives 1, 5, 3, 2, 4.
    EXPECT_EQ(suffixes(*repository->allVisitorsDataProvider()), (QList<double>{1, 5, 3, 2, 4}));

    AttendeesSort sort(*repository);
    // 0 plays the empty slot. 5 and 3 are on the location and 2 is not, so the expected order
    // tests each of the three rules once.
    QVariantList items{0.0, 2.0, 5.0, 3.0};
    // The sort object compares three ways, so a negative result is turned into the "comes before"
    // that std::sort needs.
    std::sort(items.begin(), items.end(), [&](const QVariant& a, const QVariant& b) { return sort(a, b) < 0; });
    QList<double> sorted;
    for (const QVariant& v : items)
        sorted << v.toDouble();
    EXPECT_EQ(sorted, (QList<double>{5, 3, 2, 0}));
}

// Connections mark rows: an empty answer is stored and marks nobody.
TEST_F(RepositoryTest, LinkedInMarks)
{
    EXPECT_FALSE(repository->isLinkedInFirst("li-1"));
    load({1, 2}, {});
    int updates = 0;
    QObject::connect(repository->allVisitorsDataProvider(), &vx::platform::collections::ListCollection::collectionChanged,
                     [&](const vx::platform::collections::CollectionChange& change) {
                         // Counts row updates only; entries being added or removed don't matter
                         // here.
                         updates += change.kind == vx::platform::collections::ChangeKind::Update;
                     });
    repository->getLinkedInConnectionsHandleReturn({});
    EXPECT_EQ(updates, 0);
    auto person = std::make_shared<LinkedInPerson>();
    person->id = QStringLiteral("li-1");
    repository->getLinkedInConnectionsHandleReturn({person});
    EXPECT_EQ(updates, 2) << "every known row asks again";
    EXPECT_TRUE(repository->isLinkedInFirst("li-1"));
    EXPECT_FALSE(repository->isLinkedInFirst("li-2"));
    updates = 0;
    // Sent through the facade rather than called on the repository, so the test also covers that
    // the repository listens for the sign-out.
    facade->sendNotification(Names::LINKED_IN_LOG_OUT);
    EXPECT_FALSE(repository->isLinkedInFirst("li-1")) << "signing out forgets the connections";
    EXPECT_EQ(updates, 2) << "and the rows lose their marks";
    EXPECT_TRUE(repository->isMyUser("USER_1"));
    EXPECT_FALSE(repository->isMyUser("USER_2"));
}
