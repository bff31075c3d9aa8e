// Every service that a feature calls, end to end against the sample server: per service a table
// of calls (the typed call, its arguments on the wire, the server's answer, the handler method it
// reaches), then each call's declared exceptions and a fault outside the families, then every
// pushed type of the destination, and a cached operation around the push that clears it.
#include "StubTestSupport.h"

#include "loopback/AgendaServiceRecorder.h"
#include "loopback/AttentionTrackingServiceRecorder.h"
#include "loopback/BoothAdvancedFeaturesServiceRecorder.h"
#include "loopback/BoothServiceRecorder.h"
#include "loopback/BroadcastServiceRecorder.h"
#include "loopback/ChatRequestServiceRecorder.h"
#include "loopback/ChatServiceRecorder.h"
#include "loopback/CourseServiceRecorder.h"
#include "loopback/EventServiceRecorder.h"
#include "loopback/FileServiceRecorder.h"
#include "loopback/ForumServiceRecorder.h"
#include "loopback/JobServiceRecorder.h"
#include "loopback/LectureServiceRecorder.h"
#include "loopback/LinkedInServiceRecorder.h"
#include "loopback/LocationServiceRecorder.h"
#include "loopback/LuckyDrawServiceRecorder.h"
#include "loopback/MediaServiceRecorder.h"
#include "loopback/OfficeServiceRecorder.h"
#include "loopback/PartnerServiceRecorder.h"
#include "loopback/PollServiceRecorder.h"
#include "loopback/ProductServiceRecorder.h"
#include "loopback/QuestionsServiceRecorder.h"
#include "loopback/SlideshowServiceRecorder.h"
#include "loopback/StudentServiceRecorder.h"
#include "loopback/SubscriptionServiceRecorder.h"
#include "loopback/TwitterServiceRecorder.h"
#include "loopback/VideoServiceRecorder.h"
#include "loopback/WebLinksServiceRecorder.h"
#include "loopback/WebcastImageServiceRecorder.h"
#include "loopback/WebcastSummaryServiceRecorder.h"
#include "loopback/YammerServiceRecorder.h"

#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "platform/amf/CanonicalText.h"
#include "platform/amf/Convert.h"
#include "platform/runtime/BusyIndicator.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::flashproxy::test {
namespace {

using infra::InfraModelNotificationNames;
using vx::common::warnings::WarningsNotificationNames;

// Puts the typed service calls through one routine, exercise, which a test feeds with a table of
// calls, the facts of the service's operations and its pushed types. For each call the answer is
// set on the server first, then the stub is called, and the request seen by the server and the
// entry in the recorder's journal are compared with the table. The same call is then repeated
// against faults, whose outcome must match the facts, and pushes through the queue come last. The
// notification list, the queue and the event id counter are shared by all exercises within a test.
// The cache test at the end works without the routine, since it needs several answers in a row
// from one operation.
const QString QUEUE = QStringLiteral("queue-1");

// A record of its class with every text field holding its name and every number its position,
// so that a field read into the wrong member shows.
template <class T>
std::shared_ptr<T> filled()
{
    // The record starts out as its class builds it, and its fields are then set by position. Two
    // calls for the same class give separate records with equal content.
    auto r = std::make_shared<T>();
    const QStringList names = r->amfFieldNames();
    for (int i = 0; i < names.size(); ++i) {
        // The types of the fields are not known here, so each field is offered both a text and a
        // number, in this order. The third field, for example, is offered its own name and then 3.
        r->amfSet(i, amf::Value(names[i]));
        r->amfSet(i, amf::Value(double(i + 1)));
    }
    return r;
}
// A filled record as a wire value. It is built anew on each call, so an expected value and a sent
// one are equal in content but are never the same object.
template <class T>
amf::Value one()
{
    return amf::Value(amf::RecordPtr(filled<T>()));
}
// A list answer with two equal records; with two elements, a list cut down to its first one would
// show.
template <class T>
amf::Value two()
{
    return amf::toValue(QList<std::shared_ptr<T>>{filled<T>(), filled<T>()});
}
// Takes UTF-8 text and gives it as a string value, for arguments and answers alike.
amf::Value text(const char* t) { return amf::Value(QString::fromUtf8(t)); }
// Numbers in the tables are doubles unless written as amf::Value(qint32(...)), which marks the
// arguments and answers that are integers.
amf::Value number(double n) { return amf::Value(n); }

// One call of a service's table.
template <class R>
struct Call {
    // Names the operation on the server and, with "HandleReturn" added, the handler method. It is
    // also looked up in the service's facts, so it must be spelled exactly as there.
    const char* operation;
    // Makes the typed call on the given stub with the given handler. It runs several times per
    // row, once for the answer and once for each fault, so it must not use up what it captures.
    std::function<void(typename R::Stub&, const std::shared_ptr<R>&)> call;
    QList<amf::Value> wire; // the arguments as the server reads them
    amf::Value answer;      // null for an operation that answers nothing
};

// Fixture with a queue session and a queue that is registered but not yet switched on; a test
// without pushes never subscribes.
class ServiceLoopbackTest : public ClockedStubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // The assertions in the base set-up leave only that function, so the failure has to be
        // checked before its facade and server are used.
        if (HasFatalFailure())
            return;
        registerQueueSession(*facade, server);
        queue = std::make_shared<infra::MessagesQueueProxy>(QUEUE);
        facade->registerProxy(queue);
        // The names that the fault reactions are made of. They must all be observed here: the
        // checks that a successful call notifies of nothing can only see names on this list.
        observe({InfraModelNotificationNames::SOFT_ERROR, InfraModelNotificationNames::GENERAL_ERROR,
                 InfraModelNotificationNames::QUEUE_CONNECTION_LOST, WarningsNotificationNames::SHOW_HIGH_WARNING});
    }

    // Drops the fixture's queue first, then takes down the base, and runs the work still pending
    // on the clock last, so that work left behind by the teardown itself is run too.
    void TearDown() override
    {
        queue.reset();
        StubTest::TearDown();
        clock.runPending();
    }

    // Waits until no request is marked busy. Fault checks need this because a fault may,
    // correctly, reach neither a handler nor a notification, which leaves nothing in the journal
    // or the list to wait for.
    bool settled()
    {
        return pump([] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; });
    }

    // Subscribes the queue once per test.
    void subscribe()
    {
        // A test may exercise several services in turn over the same queue; the later ones find it
        // subscribed and return here.
        if (server.subscriptionCount(QUEUE) > 0)
            return;
        queue->switchOn();
        // A failure here leaves only this helper, so its callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(pump([&] { return server.subscriptionCount(QUEUE) == 1; }));
    }

    // Translates an operation's declared reaction into the notifications expected, in the order in
    // which they must come. A lost connection gives two of them, the queue's notice before the
    // warning.
    static QStringList reactionOf(FaultReaction reaction)
    {
        // There is no default branch, so compilers that warn about unhandled enumerators will
        // point here when a reaction is added.
        switch (reaction) {
        case FaultReaction::SoftError: return {InfraModelNotificationNames::SOFT_ERROR};
        case FaultReaction::ConnectionLost:
            return {InfraModelNotificationNames::QUEUE_CONNECTION_LOST, WarningsNotificationNames::SHOW_HIGH_WARNING};
        // This reaction sends none of the observed names, so the expected list is empty and the
        // check is that nothing was heard.
        case FaultReaction::CommunicationError: return {};
        }
        // Reached only by a value outside the enumerators; a function with a return type must
        // still return something there.
        return {};
    }

    // Creates an exception record by its alias through the global registry. An alias that is not
    // registered gives null, which shows a declared exception without a class.
    static amf::RecordPtr exceptionOf(const QString& alias)
    {
        const auto* c = amf::Registry::global().find(alias);
        return c ? c->create() : nullptr;
    }

    // Runs the whole check for one service, whose recorder type R also names its stub. It may be
    // called several times in a test: stub, journal and recorder are new each time, while the
    // queue and its numbering carry on.
    template <class R>
    void exercise(const QList<Call<R>>& calls, const QList<OperationFacts>& facts,
                  const QList<PushedType>& pushed)
    {
        auto stub = std::make_shared<typename R::Stub>();
        facade->registerProxy(stub);
        const QString destination = stub->destination();
        // Declared before the recorder, which keeps a plain pointer to it.
        LoopbackJournal journal;
        auto recorder = std::make_shared<R>(&journal);

        for (const auto& c : calls) {
            SCOPED_TRACE(c.operation);
            const QString operation = QLatin1String(c.operation);
            // Journal and notifications are cleared before each attempt, because both the wait and
            // the checks read them from the start.
            journal.clear();
            notifications.clear();
            // The answer has to be in place before the call goes out, as the server replies with
            // what is set for this destination and operation.
            server.setAnswer(destination, operation, c.answer);
            c.call(*stub, recorder);
            // An unexpected notification ends the wait too, so a failed call shows in the checks
            // below instead of as a wait that runs out.
            ASSERT_TRUE(pump([&] { return !journal.calls.isEmpty() || !notifications.isEmpty(); }));
            // The server keeps a log of its messages, and the request just answered is the last
            // one in it.
            const auto sent = server.messages().last();
            EXPECT_EQ(sent.destination, destination);
            EXPECT_EQ(sent.operation, operation);
            // The number of arguments is asserted first because the loop below indexes the sent
            // list by the expected one. For an operation without arguments both are empty.
            ASSERT_EQ(sent.arguments.size(), c.wire.size());
            // Values are compared through their canonical text, so records and lists are compared
            // by content, and the message names the position that differs.
            for (int i = 0; i < c.wire.size(); ++i)
                EXPECT_EQ(amf::canonicalText(sent.arguments[i]), amf::canonicalText(c.wire[i])) << "argument " << i;
            // The whole list is compared, so a handler reached twice fails just as one not reached
            // at all.
            EXPECT_EQ(journal.calls, QStringList{operation + QStringLiteral("HandleReturn")});
            if (!journal.values.isEmpty()) {
                // The answer has been encoded, sent, decoded and handed over as a typed value by
                // now; converted back to text it must equal what the table put in. With filled
                // records, this shows fields that were swapped on the way.
                EXPECT_EQ(amf::canonicalText(journal.values[0]), amf::canonicalText(c.answer));
            }
            EXPECT_TRUE(notifications.isEmpty()) << qPrintable(notificationNames().join(u','));

            // Finds the declared facts by name. An operation with two rows, such as
            // leaveApplication, finds the same entry twice and goes through its faults for each
            // row.
            const auto fact = std::find_if(facts.cbegin(), facts.cend(), [&](const auto& f) { return f.name == operation; });
            // Asserted before the iterator is used; it also catches a table row whose operation is
            // missing from the service's facts.
            ASSERT_NE(fact, facts.cend());
            // Each declared exception reaches the method of the first declared class it is a kind
            // of; one outside the application family reaches none and gives the reaction.
            for (const auto& e : fact->exceptions) {
                SCOPED_TRACE(qPrintable(e.alias));
                journal.clear();
                notifications.clear();
                auto exception = exceptionOf(e.alias);
                // A null exception would make the fault below a different one from the one
                // declared, so the test stops here.
                ASSERT_TRUE(exception);
                // The fault carries the exception as a typed record beside its code and text, and
                // it is that record's class which decides the method reached.
                server.setFault(destination, operation,
                                sampleserver::ServerFault::exception(QStringLiteral("E"), QStringLiteral("refused"),
                                                                     amf::Value(exception)));
                c.call(*stub, recorder);
                ASSERT_TRUE(settled());
                // An empty method marks a declared exception that no handler method takes. It must
                // leave the journal empty and give the operation's reaction instead.
                if (e.method.isEmpty()) {
                    EXPECT_TRUE(journal.calls.isEmpty()) << qPrintable(journal.calls.join(u','));
                    EXPECT_EQ(notificationNames(), reactionOf(fact->reaction));
                } else {
                    // The method is given in full in the facts, so nothing is added to it as is
                    // done for the return handler. Reaching it must also keep the reaction from
                    // being sent.
                    EXPECT_EQ(journal.calls, QStringList{e.method});
                    EXPECT_TRUE(notifications.isEmpty());
                }
            }
            // An undeclared exception outside the families: no handler, the operation's notification.
            journal.clear();
            // The previous round may have left its reaction in the list, and this round expects
            // the same names, so a leftover would hide a missing one or count double.
            notifications.clear();
            // Replaces the last declared fault with an exception that belongs to no declared
            // family, under the same code and text, so the class is what makes the difference.
            server.setFault(destination, operation,
                            sampleserver::ServerFault::exception(
                                QStringLiteral("E"), QStringLiteral("refused"),
                                amf::Value(exceptionOf(QStringLiteral("com.kestrova.proxy.flashproxy.infra.exceptions.FailureException")))));
            c.call(*stub, recorder);
            // As above, the busy count is awaited and not a journal entry: a correct run leaves
            // the journal empty.
            ASSERT_TRUE(settled());
            EXPECT_TRUE(journal.calls.isEmpty()) << qPrintable(journal.calls.join(u','));
            EXPECT_EQ(notificationNames(), reactionOf(fact->reaction));
        }

        // Some services are passed an empty list of pushed types; for them the work ends here
        // without a subscription.
        if (pushed.isEmpty())
            return;
        // Every pushed type reaches its notification, in order; a type spelled in another case
        // and an unknown one are dropped, and so is one without the list its consumers index.
        QStringList expected;
        // The pushes below carry no data object, so a type that names a list which must not be
        // empty is expected to be dropped. It is still pushed, but its notification is left out of
        // the expected list.
        for (const auto& p : pushed) {
            if (p.nonEmpty.isEmpty())
                expected << p.notification;
        }
        // Must come before the pushes, since only observed names are listed. If all types need a
        // list, nothing is added and the expected list stays empty.
        observe(expected);
        // The fault rounds have left their reactions in the list, and the comparison at the end
        // covers all of it.
        notifications.clear();
        ASSERT_NO_FATAL_FAILURE(subscribe());
        // Pushes a message of the given type for this service into the queue, without a data
        // object. The counter is the fixture's own, so numbers go on from one service to the next.
        const auto push = [&](const QString& type) {
            auto m = std::make_shared<ServerMessage>();
            m->featureType = destination;
            m->messageType = type;
            // Id and number come from the same count: the id is built before the line below raises
            // it, so the first message is "m0" with number 0.
            m->messageId = QStringLiteral("m") + QString::number(nextEventId);
            m->eventId = nextEventId++;
            server.push(QUEUE, amf::Value(m));
        };
        // The two types that must be dropped go first. They take up numbers as well: with two
        // valid types after them, the messages run from 0 to 3, and a dropped one must not hold up
        // those behind it.
        push(pushed.first().type.toLower());
        push(QStringLiteral("NoSuchType"));
        // Pushes the types in the order of the service's list, which is also the order in which
        // the expected names were gathered.
        for (const auto& p : pushed)
            push(p.type);
        // The wait accepts more than the expected number, so that a surplus notification is
        // reported by the comparison below, with its name, and not as a wait that runs out.
        ASSERT_TRUE(pump([&] { return notifications.size() >= expected.size(); }));
        // Compares names and order in full; one of the two dropped types coming through would
        // appear as an extra entry.
        EXPECT_EQ(notificationNames(), expected);
    }

    // Kept by the fixture so that teardown can let go of it before the base is taken down.
    std::shared_ptr<infra::MessagesQueueProxy> queue;
    // Number of the next pushed message. It starts at 0 for each test, as googletest builds a new
    // fixture, and runs on across the services of one test because they share the queue.
    int nextEventId = 0;
};

using Location = LocationServiceRecorder;
using Lecture = LectureServiceRecorder;

TEST_F(ServiceLoopbackTest, Location)
{
    // The key is used twice, as the argument expected on the wire and, written out again, in the
    // call itself, since the lambda captures nothing.
    const auto pk = text("LIVE_WEBCAST(1,5,345)");
    using namespace location;
    using lecture::LectureInitFDTO;
    // Rows that answer the same class differ in key and number, so a request that went out with
    // another row's arguments would not match. goToCourseWebcast has a third argument, which must
    // come after the number.
    const QList<Call<Location>> calls{
        {"goToLiveWebcast", [](auto& s, auto h) { s.goToLiveWebcast(h, QStringLiteral("LIVE_WEBCAST(1,5,345)"), 5); },
         {pk, number(5)}, one<LectureInitFDTO>()},
        {"goToOnDemandWebcast", [](auto& s, auto h) { s.goToOnDemandWebcast(h, QStringLiteral("L2"), 6); },
         {text("L2"), number(6)}, one<LectureInitFDTO>()},
        {"goToExternalWebcast", [](auto& s, auto h) { s.goToExternalWebcast(h, QStringLiteral("L3"), 7); },
         {text("L3"), number(7)}, one<LectureInitFDTO>()},
        {"goToModeratedChat", [](auto& s, auto h) { s.goToModeratedChat(h, QStringLiteral("L4"), 8); },
         {text("L4"), number(8)}, one<LectureInitFDTO>()},
        {"goToCourseWebcast", [](auto& s, auto h) { s.goToCourseWebcast(h, QStringLiteral("L5"), 9, 3); },
         {text("L5"), number(9), number(3)}, one<course::WebcastActivityFDTO>()},
        {"goToConferenceHall", [](auto& s, auto h) { s.goToConferenceHall(h, QStringLiteral("C1"), 2); },
         {text("C1"), number(2)}, one<ConferenceHallInitDataFDTO>()},
        {"goToExhibitionHall", [](auto& s, auto h) { s.goToExhibitionHall(h, QStringLiteral("E1"), 3); },
         {text("E1"), number(3)}, one<ExhibitionHallInitDataFDTO>()},
        {"goToBooth", [](auto& s, auto h) { s.goToBooth(h, QStringLiteral("B1"), 6); },
         {text("B1"), number(6)}, one<booth::BoothInitDataFDTO>()},
        {"goToResourceCenter", [](auto& s, auto h) { s.goToResourceCenter(h, QStringLiteral("R1"), 6); },
         {text("R1"), number(6)}, one<booth::BoothInitDataFDTO>()},
        {"goToLounge", [](auto& s, auto h) { s.goToLounge(h, QStringLiteral("G1"), 4); },
         {text("G1"), number(4)}, one<LoungeInitDataFDTO>()},
        {"getLocationDesign", [](auto& s, auto h) { s.getLocationDesign(h, QStringLiteral("B1")); },
         {text("B1")}, one<LocationDesignFDTO>()},
    };
    // The facts and pushed types come from the service's own functions, so this table has to name
    // operations that those facts know.
    exercise<Location>(calls, operationsOfLocationService(), pushedTypesOfLocationService());
}

TEST_F(ServiceLoopbackTest, WebcastServices)
{
    // The table is a single row here; the braces still build a list with one Call.
    exercise<Lecture>({{"initLecture", [](auto& s, auto h) { s.initLecture(h, QStringLiteral("W1")); },
                        {text("W1")}, one<lecture::LectureInitFDTO>()}},
                      operationsOfLectureService(), pushedTypesOfLectureService());
}

TEST_F(ServiceLoopbackTest, Slideshow)
{
    // The id record in getSlideshow is created in the lambda's capture, so it lives as long as the
    // row and serves the answer and each fault. The wire column holds another filled record, equal
    // in content.
    exercise<SlideshowServiceRecorder>(
        {{"getSlideshowList", [](auto& s, auto h) { s.getSlideshowList(h, QStringLiteral("W1")); }, {text("W1")},
          two<slideshow::SlideshowFDTO>()},
         {"getSlideshowListForRuntime", [](auto& s, auto h) { s.getSlideshowListForRuntime(h); }, {},
          two<slideshow::SlideshowFDTO>()},
         {"getSlideshow", [id = filled<slideshow::SlideshowIdFDTO>()](auto& s, auto h) { s.getSlideshow(h, QStringLiteral("W1"), id); },
          {text("W1"), one<slideshow::SlideshowIdFDTO>()}, one<slideshow::SlideshowFDTO>()}},
        operationsOfSlideshowService(), pushedTypesOfSlideshowService());
}

TEST_F(ServiceLoopbackTest, Files)
{
    using files::FileFDTO;
    // File ids go out as doubles while the rating in rateFile is an integer, in the order id,
    // rating, holder key. viewFile answers a link record, while viewVideo answers plain text.
    exercise<FileServiceRecorder>({{"getFiles", [](auto& s, auto h) { s.getFiles(h); }, {}, two<FileFDTO>()},
                                   {"getFileCategories", [](auto& s, auto h) { s.getFileCategories(h); }, {},
                                    two<files::FileCategoryFDTO>()},
                                   {"viewFile", [](auto& s, auto h) { s.viewFile(h, 41, QStringLiteral("B1")); },
                                    {number(41), text("B1")}, one<LinkFDTO>()},
                                   {"rateFile", [](auto& s, auto h) { s.rateFile(h, 41, 2, QStringLiteral("B1")); },
                                    {number(41), amf::Value(qint32(2)), text("B1")}, one<FileFDTO>()},
                                   {"sendFileToBriefcase",
                                    [](auto& s, auto h) { s.sendFileToBriefcase(h, 41, QStringLiteral("B1")); },
                                    {number(41), text("B1")}, one<FileFDTO>()},
                                   {"viewVideo", [](auto& s, auto h) { s.viewVideo(h, 41, QStringLiteral("B1")); },
                                    {number(41), text("B1")}, text("http://127.0.0.1/video/41.mp4")}},
                                  operationsOfFileService(), pushedTypesOfFileService());
}

TEST_F(ServiceLoopbackTest, Poll)
{
    // The chosen options travel as a list of integers between two doubles: vote(12, {1, 3}, 4)
    // must arrive as 12, the list 1 and 3, then 4. It answers nothing, so a null value is expected
    // in its return handler.
    exercise<PollServiceRecorder>(
        {{"getPoll", [](auto& s, auto h) { s.getPoll(h, 12); }, {number(12)}, one<poll::PollQuestionFDTO>()},
         {"vote", [](auto& s, auto h) { s.vote(h, 12, {qint32(1), qint32(3)}, 4); },
          {number(12), amf::toValue(QList<qint32>{1, 3}), number(4)}, amf::Value()}},
        operationsOfPollService(), pushedTypesOfPollService());
}

TEST_F(ServiceLoopbackTest, WebcastImageAndWebLinks)
{
    // Two services in one test, each with its own stub and journal; any push of the first has
    // subscribed the queue before the second begins.
    exercise<WebcastImageServiceRecorder>(
        {{"getWebcastImage", [](auto& s, auto h) { s.getWebcastImage(h, 3); }, {number(3)},
          one<webcastimageholder::WebcastImageFDTO>()}},
        operationsOfWebcastImageService(), pushedTypesOfWebcastImageService());
    // Two of these operations answer the same record class and one a list of it. The empty last
    // argument skips the push part.
    exercise<WebLinksServiceRecorder>(
        {{"getRuntimeWebLink", [](auto& s, auto h) { s.getRuntimeWebLink(h, 8); }, {number(8)},
          one<weblinks::RuntimeWebLinkFDTO>()},
         {"getWeblinks", [](auto& s, auto h) { s.getWeblinks(h); }, {}, two<weblinks::RuntimeWebLinkFDTO>()},
         {"viewWeblink", [](auto& s, auto h) { s.viewWeblink(h, 8, QStringLiteral("B1")); }, {number(8), text("B1")},
          one<weblinks::RuntimeWebLinkFDTO>()}},
        operationsOfWebLinksService(), {});
}

TEST_F(ServiceLoopbackTest, QuestionsAttentionAndLuckyDraw)
{
    // The rows mix the kinds of answer: nothing, text, a record, a truth value. An operation that
    // answers nothing must still reach its return handler, with a null value.
    exercise<QuestionsServiceRecorder>(
        {{"addQuestion", [](auto& s, auto h) { s.addQuestion(h, QStringLiteral("W1"), QStringLiteral("Why?")); },
          {text("W1"), text("Why?")}, amf::Value()},
         {"getAttendeeViewName", [](auto& s, auto h) { s.getAttendeeViewName(h, QStringLiteral("W1")); },
          {text("W1")}, text("Answered questions")},
         {"getAttendeeViewList", [](auto& s, auto h) { s.getAttendeeViewList(h, QStringLiteral("W1"), 50, 50); },
          {text("W1"), amf::Value(qint32(50)), amf::Value(qint32(50))}, one<questions::AttendeeViewChunkFDTO>()},
         {"isEnhancedQNA", [](auto& s, auto h) { s.isEnhancedQNA(h, QStringLiteral("W1")); }, {text("W1")},
          amf::Value(true)},
         {"getQnaState", [](auto& s, auto h) { s.getQnaState(h); }, {}, text("ENABLED")}},
        operationsOfQuestionsService(), {});
    // Neither operation answers a value, so what is checked here is the request sent, the handler
    // reached and the faults.
    exercise<AttentionTrackingServiceRecorder>(
        {{"userReplied", [](auto& s, auto h) { s.userReplied(h, 77); }, {number(77)}, amf::Value()},
         {"sendAttentionTracking", [](auto& s, auto h) { s.sendAttentionTracking(h); }, {}, amf::Value()}},
        operationsOfAttentionTrackingService(), {});
    // Of the three services in this test, this is the one that is given pushed types, so a
    // subscription is made here at the earliest.
    exercise<LuckyDrawServiceRecorder>(
        {{"getDrawByID", [](auto& s, auto h) { s.getDrawByID(h, 5); }, {number(5)}, one<luckydraw::LuckyDrawItemFDTO>()}},
        operationsOfLuckyDrawService(), pushedTypesOfLuckyDrawService());
}

TEST_F(ServiceLoopbackTest, RatingPodcastAndSubscription)
{
    // The rating is an integer here, unlike the ids elsewhere, and the answer is the rating record
    // rather than the summary.
    exercise<WebcastSummaryServiceRecorder>(
        {{"rateWebcast", [](auto& s, auto h) { s.rateWebcast(h, QStringLiteral("W1"), 4); },
          {text("W1"), amf::Value(qint32(4))}, one<RatingInfoFDTO>()},
         {"getWebcastSummary", [](auto& s, auto h) { s.getWebcastSummary(h, QStringLiteral("W1")); }, {text("W1")},
          one<webcastsummary::WebcastSummaryFDTO>()},
         {"getWebcastHallLink", [](auto& s, auto h) { s.getWebcastHallLink(h, QStringLiteral("W1")); },
          {text("W1")}, one<webcastsummary::WebcastHallLinkFDTO>()}},
        operationsOfWebcastSummaryService(), {});
    // The podcast's address comes back as plain text; the other rows answer records of four
    // different classes, two of them for calls without arguments.
    exercise<EventServiceRecorder>(
        {{"downloadPodcast", [](auto& s, auto h) { s.downloadPodcast(h, QStringLiteral("W1")); }, {text("W1")},
          text("/podcast/W1.mp3")},
         {"getState", [](auto& s, auto h) { s.getState(h); }, {}, one<event::WebcastStateFDTO>()},
         {"getWebcastRuntimeState", [](auto& s, auto h) { s.getWebcastRuntimeState(h, QStringLiteral("W1")); },
          {text("W1")}, one<event::WebcastRuntimeStateFDTO>()},
         {"getWebcastSchedule", [](auto& s, auto h) { s.getWebcastSchedule(h, QStringLiteral("W1")); },
          {text("W1")}, one<event::WebcastScheduleFDTO>()},
         {"getFMSCluster", [](auto& s, auto h) { s.getFMSCluster(h); }, {}, one<fms::FMSClusterFDTO>()}},
        operationsOfEventService(), {});
    using subscription::SubscriptionStatusFDTO;
    // subscribe passes a double after the key. It and removeSubscription answer nothing, so their
    // effect is visible only in the requests the server has seen.
    exercise<SubscriptionServiceRecorder>(
        {{"getSubscriptionStatus", [](auto& s, auto h) { s.getSubscriptionStatus(h, QStringLiteral("W1")); },
          {text("W1")}, one<SubscriptionStatusFDTO>()},
         {"subscribe", [](auto& s, auto h) { s.subscribe(h, QStringLiteral("W1"), 15); }, {text("W1"), number(15)},
          amf::Value()},
         {"removeSubscription", [](auto& s, auto h) { s.removeSubscription(h, QStringLiteral("W1")); },
          {text("W1")}, amf::Value()}},
        operationsOfSubscriptionService(), pushedTypesOfSubscriptionService());
}

TEST_F(ServiceLoopbackTest, Agenda)
{
    using agenda::AgendaItemFDTO;
    // One record serves both operations and both wire columns. The lambdas hold it by shared
    // pointer, so it stays alive for the repeated calls.
    const auto item = filled<AgendaItemFDTO>();
    // The item is turned into a RecordPtr before it becomes a value, because the wire column holds
    // records by their common base. The whole item is sent as the argument, not just an id.
    exercise<AgendaServiceRecorder>(
        {{"getAgendaURL", [](auto& s, auto h) { s.getAgendaURL(h); }, {}, text("/agenda.html")},
         {"isAgendaEnabled", [](auto& s, auto h) { s.isAgendaEnabled(h); }, {}, amf::Value(true)},
         {"getExtendedAgendaItems", [](auto& s, auto h) { s.getExtendedAgendaItems(h); }, {}, two<AgendaItemFDTO>()},
         {"addToMyAgenda", [item](auto& s, auto h) { s.addToMyAgenda(h, item); }, {amf::Value(amf::RecordPtr(item))},
          one<AgendaItemFDTO>()},
         {"removeFromMyAgenda", [item](auto& s, auto h) { s.removeFromMyAgenda(h, item); },
          {amf::Value(amf::RecordPtr(item))}, one<AgendaItemFDTO>()}},
        operationsOfAgendaService(), pushedTypesOfAgendaService());
}

TEST_F(ServiceLoopbackTest, Student)
{
    using namespace course;
    // enrollCourse and startCourse have the same shape, no arguments and the same answer class, so
    // the operation name seen by the server is what tells them apart.
    exercise<StudentServiceRecorder>(
        {{"enrollCourse", [](auto& s, auto h) { s.enrollCourse(h); }, {}, one<StudentCourseStateFDTO>()},
         {"startCourse", [](auto& s, auto h) { s.startCourse(h); }, {}, one<StudentCourseStateFDTO>()},
         {"gotoWebcastActivity", [](auto& s, auto h) { s.gotoWebcastActivity(h, 31); }, {number(31)},
          one<WebcastActivityFDTO>()},
         {"getBriefcaseCourses", [](auto& s, auto h) { s.getBriefcaseCourses(h); }, {}, two<BriefcaseCourseFDTO>()}},
        operationsOfStudentService(), pushedTypesOfStudentService());
}

TEST_F(ServiceLoopbackTest, Office)
{
    using namespace office;
    // The viewing and removing operations answer with the id they were given: 71 in and 71 out, or
    // "U1" as text for a contact. The count of unread messages is an integer, whereas those
    // numeric ids are doubles.
    exercise<OfficeServiceRecorder>(
        {{"getContacts", [](auto& s, auto h) { s.getContacts(h); }, {}, two<ContactFDTO>()},
         {"getMessages", [](auto& s, auto h) { s.getMessages(h); }, {}, two<ConversationFDTO>()},
         {"getBriefcaseFiles", [](auto& s, auto h) { s.getBriefcaseFiles(h); }, {}, two<files::FileFDTO>()},
         {"removeContact", [](auto& s, auto h) { s.removeContact(h, QStringLiteral("U1")); }, {text("U1")},
          text("U1")},
         {"getBriefcaseJobs", [](auto& s, auto h) { s.getBriefcaseJobs(h); }, {}, two<job::JobFDTO>()},
         {"getUnreadMessagesNumber", [](auto& s, auto h) { s.getUnreadMessagesNumber(h); }, {}, amf::Value(qint32(2))},
         {"viewMessage", [](auto& s, auto h) { s.viewMessage(h, 71); }, {number(71)}, number(71)},
         {"removeMessage", [](auto& s, auto h) { s.removeMessage(h, 71); }, {number(71)}, number(71)},
         {"removeFileFromBriefcase", [](auto& s, auto h) { s.removeFileFromBriefcase(h, 61); }, {number(61)},
          number(61)},
         {"removeJobFromBriefcase", [](auto& s, auto h) { s.removeJobFromBriefcase(h, 63); }, {number(63)},
          number(63)}},
        operationsOfOfficeService(), pushedTypesOfOfficeService());
}

TEST_F(ServiceLoopbackTest, BoothChatAndForum)
{
    using namespace booth;
    // The first of three services on the same queue. The ones after it go on with the event
    // numbers reached here, since the queue expects one sequence.
    exercise<BoothServiceRecorder>(
        {{"initializeBooth", [](auto& s, auto h) { s.initializeBooth(h); }, {}, one<BoothInitFDTO>()},
         {"getBoothInitData", [](auto& s, auto h) { s.getBoothInitData(h); }, {}, one<BoothInitDataFDTO>()},
         {"getBoothResources", [](auto& s, auto h) { s.getBoothResources(h); }, {}, one<BoothResourcesFDTO>()},
         {"getBoothChat", [](auto& s, auto h) { s.getBoothChat(h, QStringLiteral("B1")); }, {text("B1")},
          one<chat::ChatFDTO>()},
         {"trackCompanyWebsite", [](auto& s, auto h) { s.trackCompanyWebsite(h); }, {}, amf::Value()}},
        operationsOfBoothService(), pushedTypesOfBoothService());
    // Both truth values occur as answers. A false must reach the handler as a value of its own and
    // not as the null of an operation that answers nothing.
    exercise<ChatServiceRecorder>(
        {{"joinChat", [](auto& s, auto h) { s.joinChat(h, QStringLiteral("CH1")); }, {text("CH1")},
          one<chat::ChatFDTO>()},
         {"getChatURL", [](auto& s, auto h) { s.getChatURL(h, QStringLiteral("CH1")); }, {text("CH1")},
          text("rtmp://127.0.0.1/chat")},
         {"leaveChat", [](auto& s, auto h) { s.leaveChat(h, QStringLiteral("CH1")); }, {text("CH1")},
          amf::Value(true)},
         {"isChatOwner", [](auto& s, auto h) { s.isChatOwner(h, QStringLiteral("CH1")); }, {text("CH1")},
          amf::Value(false)}},
        operationsOfChatService(), pushedTypesOfChatService());
    // The second argument of postMessage is 0 and must still be sent: the server has to see four
    // arguments, with the title and the text in third and fourth place.
    exercise<ForumServiceRecorder>(
        {{"getForumMessages", [](auto& s, auto h) { s.getForumMessages(h, QStringLiteral("F1")); }, {text("F1")},
          two<forum::ForumMessageFDTO>()},
         {"postMessage",
          [](auto& s, auto h) { s.postMessage(h, QStringLiteral("F1"), 0, QStringLiteral("Hi"), QStringLiteral("Text")); },
          {text("F1"), number(0), text("Hi"), text("Text")}, one<forum::ForumMessageFDTO>()},
         {"isOwner", [](auto& s, auto h) { s.isOwner(h, QStringLiteral("F1")); }, {text("F1")}, amf::Value(true)}},
        operationsOfForumService(), pushedTypesOfForumService());
}

// The booth's content: its advanced features and the product, partner, job and video entries,
// whose item operations take the id first and the holder key last.
TEST_F(ServiceLoopbackTest, BoothContent)
{
    // enterGiveaway and signupForNewsletter differ in nothing but their names, neither taking
    // arguments nor answering, so they are told apart by the operation sent and the handler method
    // reached.
    exercise<BoothAdvancedFeaturesServiceRecorder>(
        {{"getBoothAdvancedFeatures", [](auto& s, auto h) { s.getBoothAdvancedFeatures(h); }, {},
          one<boothadvancedfeatures::BoothAdvancedFeaturesFDTO>()},
         {"enterGiveaway", [](auto& s, auto h) { s.enterGiveaway(h); }, {}, amf::Value()},
         {"signupForNewsletter", [](auto& s, auto h) { s.signupForNewsletter(h); }, {}, amf::Value()}},
        operationsOfBoothAdvancedFeaturesService(), pushedTypesOfBoothAdvancedFeaturesService());
    using product::ProductFDTO;
    // In sendRFP and rateProduct the middle argument changes type, text in one and an integer in
    // the other, while the id stays a double in front.
    exercise<ProductServiceRecorder>(
        {{"getProducts", [](auto& s, auto h) { s.getProducts(h); }, {}, two<ProductFDTO>()},
         {"viewProduct", [](auto& s, auto h) { s.viewProduct(h, 21, QStringLiteral("BOOTH(1,6,601)")); },
          {number(21), text("BOOTH(1,6,601)")}, one<ProductFDTO>()},
         {"sendRFP", [](auto& s, auto h) { s.sendRFP(h, 21, QStringLiteral("Price?"), QStringLiteral("B1")); },
          {number(21), text("Price?"), text("B1")}, amf::Value()},
         {"rateProduct", [](auto& s, auto h) { s.rateProduct(h, 21, 5, QStringLiteral("B1")); },
          {number(21), amf::Value(qint32(5)), text("B1")}, one<ProductFDTO>()}},
        operationsOfProductService(), pushedTypesOfProductService());
    using partner::PartnerFDTO;
    // Only the list and the view exist in this table; the view answers one record of the class
    // that the list holds.
    exercise<PartnerServiceRecorder>(
        {{"getPartners", [](auto& s, auto h) { s.getPartners(h); }, {}, two<PartnerFDTO>()},
         {"viewPartner", [](auto& s, auto h) { s.viewPartner(h, 22, QStringLiteral("B1")); },
          {number(22), text("B1")}, one<PartnerFDTO>()}},
        operationsOfPartnerService(), pushedTypesOfPartnerService());
    using job::JobFDTO;
    // leaveApplication appears twice to cover an empty and a filled list of qualifications. Both
    // rows must send three arguments, so the holder key stays in third place: 23, the list, then
    // B1.
    exercise<JobServiceRecorder>(
        {{"getJobs", [](auto& s, auto h) { s.getJobs(h); }, {}, two<job::JobCategoryFDTO>()},
         {"sendJobToBriefcase", [](auto& s, auto h) { s.sendJobToBriefcase(h, 23, QStringLiteral("B1")); },
          {number(23), text("B1")}, one<JobFDTO>()},
         // No qualification ticked still sends a list.
         {"leaveApplication", [](auto& s, auto h) { s.leaveApplication(h, 23, {}, QStringLiteral("B1")); },
          {number(23), amf::toValue(QList<double>{}), text("B1")}, one<JobFDTO>()},
         {"leaveApplication", [](auto& s, auto h) { s.leaveApplication(h, 23, {2, 4}, QStringLiteral("B1")); },
          {number(23), amf::toValue(QList<double>{2, 4}), text("B1")}, one<JobFDTO>()}},
        operationsOfJobService(), pushedTypesOfJobService());
    using video::VideoFDTO;
    // The list answers categories, while rating answers a single video and viewing answers plain
    // text, so the three rows expect three different kinds of value.
    exercise<VideoServiceRecorder>(
        {{"getVideos", [](auto& s, auto h) { s.getVideos(h); }, {}, two<video::VideoCategoryFDTO>()},
         {"rateVideo", [](auto& s, auto h) { s.rateVideo(h, 24, 3, QStringLiteral("B1")); },
          {number(24), amf::Value(qint32(3)), text("B1")}, one<VideoFDTO>()},
         {"viewVideo", [](auto& s, auto h) { s.viewVideo(h, 24, QStringLiteral("B1")); }, {number(24), text("B1")},
          text("http://127.0.0.1/video/24.mp4")}},
        operationsOfVideoService(), pushedTypesOfVideoService());
}

// The social feeds: authorisation addresses, posting, signing out, and the pushed connection
// statuses and addresses.
TEST_F(ServiceLoopbackTest, SocialFeeds)
{
    using namespace twitter;
    // Shared by the call and the wire column, so the record sent is compared with the very content
    // it was made from.
    const auto token = filled<TwitterTokenFDTO>();
    // The Async operation answers nothing itself, unlike its plain counterpart, which returns the
    // address as text.
    exercise<TwitterServiceRecorder>(
        {{"getTwitterAuthorizationUrl", [](auto& s, auto h) { s.getTwitterAuthorizationUrl(h); }, {},
          text("https://127.0.0.1/authorize?t=1")},
         {"getTwitterAuthorizationUrlAsync", [](auto& s, auto h) { s.getTwitterAuthorizationUrlAsync(h); }, {},
          amf::Value()},
         {"postTwit", [token](auto& s, auto h) { s.postTwit(h, token, QStringLiteral("Hello")); },
          {amf::Value(amf::RecordPtr(token)), text("Hello")}, amf::Value()}},
        operationsOfTwitterService(), pushedTypesOfTwitterService());
    // postYammer sends three texts, the last of them empty. The empty one counts as an argument,
    // so the server must still see three. Its answer is a text as well.
    exercise<YammerServiceRecorder>(
        {{"getYammerAuthorizationUrl", [](auto& s, auto h) { s.getYammerAuthorizationUrl(h); }, {},
          text("https://127.0.0.1/yammer")},
         {"postYammer",
          [](auto& s, auto h) { s.postYammer(h, QStringLiteral("tok"), QStringLiteral("Hi"), QStringLiteral("")); },
          {text("tok"), text("Hi"), text("")}, text("m7")},
         {"getYammerAuthorizationUrlAsync", [](auto& s, auto h) { s.getYammerAuthorizationUrlAsync(h); }, {},
          amf::Value()}},
        operationsOfYammerService(), pushedTypesOfYammerService());
    // The logout takes no arguments and answers nothing; the address row works like those of the
    // other two feeds.
    exercise<LinkedInServiceRecorder>(
        {{"getLinkedInAuthorizationUrl", [](auto& s, auto h) { s.getLinkedInAuthorizationUrl(h); }, {},
          text("https://127.0.0.1/linkedin")},
         {"linkedInLogout", [](auto& s, auto h) { s.linkedInLogout(h); }, {}, amf::Value()}},
        operationsOfLinkedInService(), pushedTypesOfLinkedInService());
}

// A booth representative's chat request, accepted, declined or activated by the attendee; the
// broadcast's current stream, with its declared exception.
TEST_F(ServiceLoopbackTest, ChatRequestAndCurrentStream)
{
    // The first two operations take a request id, while activating takes a booth key and a user
    // key, in that order. Its row answers false, so both truth values are covered.
    exercise<ChatRequestServiceRecorder>(
        {{"acceptChatRequest", [](auto& s, auto h) { s.acceptChatRequest(h, QStringLiteral("CR1")); },
          {text("CR1")}, amf::Value(true)},
         {"declineChatRequest", [](auto& s, auto h) { s.declineChatRequest(h, QStringLiteral("CR1")); },
          {text("CR1")}, amf::Value(true)},
         {"activateChatRequest",
          [](auto& s, auto h) { s.activateChatRequest(h, QStringLiteral("BOOTH(1,6,601)"), QStringLiteral("U1")); },
          {text("BOOTH(1,6,601)"), text("U1")}, amf::Value(false)}},
        operationsOfChatRequestService(), pushedTypesOfChatRequestService());
    // The stream name is answered as plain text. The declared exceptions come from the facts and
    // are run by the routine after this answer.
    exercise<BroadcastServiceRecorder>(
        {{"getCurrentStream", [](auto& s, auto h) { s.getCurrentStream(h); }, {}, text("live_345")}},
        operationsOfBroadcastService(), pushedTypesOfBroadcastService());
}

// The on-demand webcast's captions: their languages, an item's subtitle tracks and one track's
// file; the media and course pushes reach their notifications.
TEST_F(ServiceLoopbackTest, CaptionsAndCoursePushes)
{
    using namespace media;
    // Passed as the argument of two operations; both lambdas share the one record, which is not
    // changed by the calls.
    const auto item = filled<MediaItemIdFDTO>();
    // The languages come as a list of texts, not of records. downloadSubtitles sends the item, the
    // track number and the format, and answers an address as text.
    exercise<MediaServiceRecorder>(
        {{"getSubtitlesTypesSupportedLang", [](auto& s, auto h) { s.getSubtitlesTypesSupportedLang(h); }, {},
          amf::toValue(QList<QString>{QStringLiteral("en_US"), QStringLiteral("de_DE")})},
         {"getSubtitlesList", [item](auto& s, auto h) { s.getSubtitlesList(h, item); },
          {amf::Value(amf::RecordPtr(item))}, two<SubtitlesItemFDTO>()},
         {"downloadSubtitles", [item](auto& s, auto h) { s.downloadSubtitles(h, item, 3, QStringLiteral("SRT")); },
          {amf::Value(amf::RecordPtr(item)), number(3), text("SRT")}, text("/subtitles/3.srt")}},
        operationsOfMediaService(), pushedTypesOfMediaService());
    // An empty table: no call is made and the facts are not consulted, so just the pushed types
    // are checked. The recorder type is named explicitly, as it could not be deduced from an empty
    // list.
    exercise<CourseServiceRecorder>({}, operationsOfCourseService(), pushedTypesOfCourseService());
}

// A cached operation: the store keeps no entry valid, so each call's answer comes fresh from the
// server, before and after the push that clears it; that push reaches its notification.
TEST_F(ServiceLoopbackTest, CachedOperationAnswersFreshAroundItsClearingPush)
{
    const auto pushes = pushedTypesOfBroadcastService();
    // Takes the first pushed type that clears something; its clears field is the name of the
    // operation whose cached answer it drops. The list it points into is a local, so the iterator
    // stays valid for the whole test.
    const auto clearing =
        std::find_if(pushes.cbegin(), pushes.cend(), [](const PushedType& p) { return !p.clears.isEmpty(); });
    // Without such a type there is nothing to test, and the iterator must not be followed.
    ASSERT_NE(clearing, pushes.cend());
    auto stub = std::make_shared<BroadcastServiceRecorder::Stub>();
    facade->registerProxy(stub);
    LoopbackJournal journal;
    auto recorder = std::make_shared<BroadcastServiceRecorder>(&journal);
    // Builds a state whose first field is the given text and whose other fields are as filled, so
    // two answers differ in just that field and can be told apart by their canonical text.
    const auto state = [](const char* webcastPK) {
        auto s = filled<broadcast::BroadcastStateFDTO>();
        s->amfSet(0, amf::Value(QString::fromUtf8(webcastPK)));
        return amf::Value(amf::RecordPtr(s));
    };
    // Sets a new answer, calls the operation and tells whether exactly that answer arrived. An
    // answer kept from an earlier round would differ in the first field and give false.
    const auto ask = [&](const char* answer) {
        // The answer is set under the name taken from the push, while the call below names the
        // operation itself, so the two must be the same operation for this to succeed.
        server.setAnswer(stub->destination(), clearing->clears, state(answer));
        // The journal is not cleared between rounds, so the wait compares with the size before the
        // call, and the newest value is read from the end.
        const auto before = journal.calls.size();
        stub->getBroadcastState(recorder);
        // If the wait fails, the && stops there and last() is not called, which matters because
        // the list may be empty in the first round.
        return pump([&] { return journal.calls.size() > before; })
               && amf::canonicalText(journal.values.last()) == amf::canonicalText(state(answer));
    };
    EXPECT_TRUE(ask("first"));
    EXPECT_TRUE(ask("second"));
    // The count on the server proves that the second answer was fetched and not just equal by
    // chance: two questions, two requests.
    EXPECT_EQ(callsOf(clearing->clears), 2);

    observe({clearing->notification});
    // Subscribed only now, so the two rounds above run without a queue connection.
    ASSERT_NO_FATAL_FAILURE(subscribe());
    auto m = std::make_shared<ServerMessage>();
    m->featureType = stub->destination();
    m->messageType = clearing->type;
    m->messageId = QStringLiteral("c1");
    // The first message in this test's queue, so its number is 0; the fixture's counter is not
    // used because nothing else is pushed.
    m->eventId = 0;
    server.push(QUEUE, amf::Value(m));
    ASSERT_TRUE(pump([&] { return !notifications.isEmpty(); }));
    // Exactly one notification is expected. The two rounds before must have sent none of the names
    // observed by the fixture, as the list has not been cleared since.
    EXPECT_EQ(notificationNames(), QStringList{clearing->notification});
    EXPECT_TRUE(ask("third"));
    // The third question adds one more request, so the operation goes to the server after the push
    // just as it did before.
    EXPECT_EQ(callsOf(clearing->clears), 3);
}

} // namespace
} // namespace vx::flashproxy::test
