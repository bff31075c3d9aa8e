// The sample event's webcasts, booths and lounge through the typed stubs: each location key gets
// its own record, decoded into its classes; named pushes reach their notifications.
#include "StubTestSupport.h"

#include "loopback/AgendaServiceRecorder.h"
#include "loopback/BoothServiceRecorder.h"
#include "loopback/ChatServiceRecorder.h"
#include "loopback/FileServiceRecorder.h"
#include "loopback/PollServiceRecorder.h"
#include "loopback/StudentServiceRecorder.h"
#include "loopback/SubscriptionServiceRecorder.h"
#include "loopback/LectureServiceRecorder.h"
#include "loopback/LocationServiceRecorder.h"
#include "loopback/LuckyDrawServiceRecorder.h"
#include "loopback/MonitoringToolServiceRecorder.h"
#include "loopback/OfficeServiceRecorder.h"
#include "loopback/QuestionsServiceRecorder.h"
#include "loopback/SlideshowServiceRecorder.h"

#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "proxy/flashproxy/features/chat/pub/ChatServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/eventsummary/pub/EventSummaryRecords.h"
#include "proxy/flashproxy/features/lounge/pub/LoungeRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

namespace vx::flashproxy::test {
namespace {

// Drives the typed service proxies against a sample server that has loaded an event from disk, and
// checks the classes and values that come back. A call goes out through a proxy registered on the
// facade, with a recorder as its handler; the recorder writes to a journal, and the test spins
// until that journal, or in some waits the notification list, has an entry. Journals are reused
// from call to call, so they are cleared before a new call and the first value then belongs to it.
// The last test runs the other way: the server pushes by name into this queue while a virtual
// clock is pumped.
const QString QUEUE = QStringLiteral("queue-9001");

// Fixture with the sample event loaded and a location proxy ready. Tests that need another service
// register its proxy on the same facade and bring their own journal and recorder.
class SampleEventTest : public StubTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the server and the facade used below belong
        // to it.
        StubTest::SetUp();
        // A fatal assertion inside the base set-up only leaves that function, so without this
        // check the lines below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        QString error;
        // VX_SAMPLES_DIR is joined to "/event" by literal concatenation, so it must expand to a
        // string literal. If loading fails, the assertion prints the server's own error text and
        // googletest does not run the test body.
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        location = std::make_shared<location::LocationServiceProxy>();
        facade->registerProxy(location);
        // The recorder holds a plain pointer to the journal. The journal is declared ahead of it
        // among the members, so it is destroyed after the fixture's reference to the recorder.
        recorder = std::make_shared<LocationServiceRecorder>(&journal);
    }

    // The typed answer of one location call.
    template <class T>
    std::shared_ptr<T> answerOf(const std::function<void()>& call)
    {
        // Without clearing, an entry from an earlier call would end the wait at once and values[0]
        // would be the old answer.
        journal.clear();
        call();
        // A notification ends the wait as well, so a call that ends in one instead of in its
        // handler gives null without using up the whole waiting time.
        if (!vx::test::spinUntil([&] { return !journal.calls.isEmpty() || !notifications.isEmpty(); }))
            return nullptr;
        // Null stands for several outcomes: no recorded value, a value that is no record, or a
        // record of another class than T. Callers therefore assert the pointer before they read
        // through it.
        return journal.values.isEmpty() ? nullptr : std::dynamic_pointer_cast<T>(journal.values[0].record());
    }

    // Holds the calls and values of the latest location call; a test that compares with another
    // service must not clear it in between.
    LoopbackJournal journal;
    std::shared_ptr<location::LocationServiceProxy> location;
    std::shared_ptr<LocationServiceRecorder> recorder;
};

// Each webcast key answers its own lecture record, and initLecture the same one.
TEST_F(SampleEventTest, WebcastsByLocationKey)
{
    // Expected state per webcast key. The two flags choose the operation to call and also say
    // which optional part of the answer must be there: the archive state or the external webcast
    // info.
    const struct {
        const char* key;
        // Pointer to the member function to call. It is null in the archived and external rows,
        // which take their own branch below, so it must not be called before both flags have been
        // checked.
        void (location::LocationServiceProxy::*goTo)(const std::shared_ptr<location::GoToLiveWebcastHandlerInterface>&,
                                                     const QString&, double);
        const char* status;
        const char* mediaType; // of the live state; null: none
        bool archived;
        bool external;
    } cases[] = {
        {"LIVE_WEBCAST(1,5,345)", &location::LocationServiceProxy::goToLiveWebcast, "STARTED", "VIDEO_AND_SLIDES", false, false},
        {"LIVE_WEBCAST(1,8,347)", &location::LocationServiceProxy::goToLiveWebcast, "STARTED", "SLIDES_ONLY", false, false},
        {"LIVE_WEBCAST(1,9,348)", &location::LocationServiceProxy::goToLiveWebcast, "NOT_STARTED", nullptr, false, false},
        {"LIVE_WEBCAST(1,10,349)", &location::LocationServiceProxy::goToLiveWebcast, "FINISHED", nullptr, false, false},
        {"ON_DEMAND_WEBCAST(1,7,346)", nullptr, "ARCHIVED", nullptr, true, false},
        {"EXTERNAL_WEBCAST(1,11,350)", nullptr, "STARTED", nullptr, false, true},
    };
    auto lecture = std::make_shared<lecture::LectureServiceProxy>();
    facade->registerProxy(lecture);
    // A second journal keeps the location answer in the fixture's journal untouched, since the two
    // are compared at the end of each round.
    LoopbackJournal lectureJournal;
    auto lectureRecorder = std::make_shared<LectureServiceRecorder>(&lectureJournal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        // The number passed is 1 in each row, so the key is what tells the requests of one
        // operation apart. For example, the rows 345, 347, 348 and 349 all call goToLiveWebcast
        // and expect different states.
        const auto init = answerOf<lecture::LectureInitFDTO>([&] {
            if (c.archived)
                location->goToOnDemandWebcast(recorder, key, 1);
            else if (c.external)
                location->goToExternalWebcast(recorder, key, 1);
            else
                (location.get()->*c.goTo)(recorder, key, 1);
        });
        ASSERT_TRUE(init);
        // These parts are dereferenced below, so a missing one must stop the test here. The
        // assertion leaves the whole test, so the remaining rows do not run after it.
        ASSERT_TRUE(init->locationDetails && init->runtimeState && init->schedule && init->webcastSummary);
        EXPECT_EQ(init->locationDetails->localtionPK, key);
        EXPECT_EQ(init->runtimeState->webcastStatus, QLatin1String(c.status));
        // A missing live state and a row without a media type both become an empty QString and so
        // compare equal. For key 348 the status is NOT_STARTED and both sides are empty; for 347
        // both must read SLIDES_ONLY.
        EXPECT_EQ(init->runtimeState->liveState ? init->runtimeState->liveState->webcastMediaType : QString(),
                  c.mediaType ? QLatin1String(c.mediaType) : QString());
        // The presence of the archive state must match the flag in both directions: the 346 row
        // needs it, and the other rows must come without it.
        EXPECT_EQ(bool(init->runtimeState->archiveState), c.archived);
        EXPECT_EQ(bool(init->externalWebcastInfo), c.external);
        // The slideshows and files inside the lecture record are typed (the external one has no slides).
        ASSERT_EQ(init->slideshows.size(), c.external ? 0 : 1);
        // A null entry here would mean that an element did not decode into the list's class. For
        // the external webcast the list is empty and the loop does nothing.
        for (const auto& slideshow : init->slideshows)
            EXPECT_TRUE(slideshow);
        // The size is asserted before index 0 is read in the next line.
        ASSERT_EQ(init->webcastFiles.size(), 1);
        EXPECT_TRUE(init->webcastFiles[0]);

        // Only the lecture journal is cleared; the location answer is still needed for the
        // comparison below.
        lectureJournal.clear();
        lecture->initLecture(lectureRecorder, key);
        ASSERT_TRUE(vx::test::spinUntil([&] { return !lectureJournal.calls.isEmpty(); }));
        // The two answers are separate objects, so they are compared by their canonical text,
        // which covers the whole record and not just the fields checked above. The lecture side
        // uses value(0), which gives a default value if the handler was reached without one; the
        // location side can be indexed because init came from it.
        EXPECT_EQ(platform::amf::canonicalText(lectureJournal.values.value(0)),
                  platform::amf::canonicalText(journal.values[0]));
    }
}

// The on-demand webcast's timeline holds marks of several kinds, each decoded into its class.
TEST_F(SampleEventTest, OnDemandTimelineMarksDecodeByKind)
{
    // Goes through the same helper as the key test, but is concerned with one branch of the
    // record: archive state, then timeline, then the list of marks.
    const auto init = answerOf<lecture::LectureInitFDTO>(
        [&] { location->goToOnDemandWebcast(recorder, QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)"), 7); });
    ASSERT_TRUE(init && init->runtimeState && init->runtimeState->archiveState);
    const auto& timeline = init->runtimeState->archiveState->timeline;
    ASSERT_TRUE(timeline);
    // The marks are turned into short strings so that one comparison covers their number, order,
    // class and index or id, and a failure prints the whole timeline.
    QStringList kinds;
    for (const auto& mark : timeline->timelineMarkList) {
        // The list holds marks by a common base, so the class is found by dynamic cast. A null
        // mark or one of a class not tried here ends up as "other", which the expected list does
        // not contain.
        if (auto slide = std::dynamic_pointer_cast<broadcast::SlideTimelineMarkFDTO>(mark))
            kinds << QStringLiteral("slide %1").arg(slide->slideIndex);
        else if (auto poll = std::dynamic_pointer_cast<broadcast::PollTimelineMarkFDTO>(mark))
            kinds << QStringLiteral("poll %1").arg(poll->pollId);
        else if (std::dynamic_pointer_cast<broadcast::BookmarkTimelineMarkFDTO>(mark))
            kinds << QStringLiteral("bookmark");
        else
            kinds << QStringLiteral("other");
    }
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into more macro arguments. The expected order is that of the timeline: slide 0, poll 12,
    // slide 1, then the bookmark.
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("slide 0"), QStringLiteral("poll 12"), QStringLiteral("slide 1"),
                                  QStringLiteral("bookmark")}));
}

// The hall, both booths and the lounge by key, and a design per key (the main hall's otherwise).
TEST_F(SampleEventTest, HallBoothsAndLoungeByLocationKey)
{
    const auto hall = answerOf<location::ExhibitionHallInitDataFDTO>(
        [&] { location->goToExhibitionHall(recorder, QStringLiteral("EXHIBITION_HALL(1,3,0)"), 3); });
    ASSERT_TRUE(hall && hall->hallTemplate);
    EXPECT_EQ(hall->hallTemplate->templateType, QStringLiteral("EXHIBITION_HALL"));

    // Both booths share the display mode, so it is the chat key and the number of forums that show
    // whether the right record was answered: CHAT_BOOTH_1 with 2 forums against CHAT_CUSTOM_1 with
    // 1.
    const struct {
        const char* key;
        const char* mode;
        const char* chat;
        int forums;
    } booths[] = {{"BOOTH(1,6,601)", "INFORMATION_KIOSK_CLOSED_ON_ENTRY", "CHAT_BOOTH_1", 2},
                  {"BOOTH(1,12,602)", "INFORMATION_KIOSK_CLOSED_ON_ENTRY", "CHAT_CUSTOM_1", 1}};
    for (const auto& b : booths) {
        SCOPED_TRACE(b.key);
        // Both calls pass 6 as the number, although the second key reads BOOTH(1,12,602). The
        // answer expected is still the one that belongs to the key.
        const auto booth = answerOf<booth::BoothInitDataFDTO>(
            [&] { location->goToBooth(recorder, QLatin1String(b.key), 6); });
        ASSERT_TRUE(booth && booth->boothDesign && booth->locationDetails && booth->boothResourcesConfiguration);
        EXPECT_EQ(booth->boothDesign->boothDisplayMode, QLatin1String(b.mode));
        // Asserted by itself because the chat key in the next line is read through it.
        ASSERT_TRUE(booth->locationDetails->localChat);
        EXPECT_EQ(booth->locationDetails->localChat->chatPk, QLatin1String(b.chat));
        EXPECT_EQ(booth->forums.size(), b.forums);
        EXPECT_TRUE(booth->boothResourcesConfiguration->hasFiles);
    }

    const auto lounge = answerOf<location::LoungeInitDataFDTO>(
        [&] { location->goToLounge(recorder, QStringLiteral("LOUNGE(1,4,0)"), 4); });
    ASSERT_TRUE(lounge && lounge->loungeDesign);
    // An exact count guards the index below and also shows that no other chat of the event has
    // slipped into the lounge.
    ASSERT_EQ(lounge->chats.size(), 1);
    EXPECT_EQ(lounge->chats[0]->chatPk, QStringLiteral("CHAT_LOUNGE_COFFEE"));

    // The booth and the lounge expect different display types, so a design answered for the wrong
    // one of these two keys would show. The third key belongs to none of the records fetched
    // above.
    const struct {
        const char* key;
        const char* display;
    } designs[] = {{"BOOTH(1,12,602)", "FULLY_CUSTOMIZED"}, {"LOUNGE(1,4,0)", "NORMAL"}, {"LOC_MAIN_HALL_1", "NORMAL"}};
    for (const auto& d : designs) {
        SCOPED_TRACE(d.key);
        // Asks for the design alone, as a LocationDesignFDTO, rather than as a part of the booth
        // or lounge record fetched above.
        const auto design = answerOf<location::LocationDesignFDTO>(
            [&] { location->getLocationDesign(recorder, QLatin1String(d.key)); });
        ASSERT_TRUE(design);
        EXPECT_EQ(design->locationDisplayType, QLatin1String(d.display));
    }
}

// The features' answers decode into their classes: a record, or a list's first element; an
// operation that answers nothing reaches its handler without a value.
TEST_F(SampleEventTest, FeatureAnswersDecodeIntoTheirClasses)
{
    // Stub is the proxy type that each recorder names for its service, so proxy and handler are
    // chosen together and cannot belong to different services.
    auto files = std::make_shared<FileServiceRecorder::Stub>();
    auto slides = std::make_shared<SlideshowServiceRecorder::Stub>();
    auto poll = std::make_shared<PollServiceRecorder::Stub>();
    auto draw = std::make_shared<LuckyDrawServiceRecorder::Stub>();
    auto agenda = std::make_shared<AgendaServiceRecorder::Stub>();
    auto questions = std::make_shared<QuestionsServiceRecorder::Stub>();
    auto office = std::make_shared<OfficeServiceRecorder::Stub>();
    auto student = std::make_shared<StudentServiceRecorder::Stub>();
    auto subscription = std::make_shared<SubscriptionServiceRecorder::Stub>();
    auto monitoring = std::make_shared<MonitoringToolServiceRecorder::Stub>();
    // The list spells out its element type because the stubs are of different classes; each
    // pointer is converted to the common base before it is registered.
    for (const std::shared_ptr<infra::BaseRemoteProxy>& stub : std::initializer_list<std::shared_ptr<infra::BaseRemoteProxy>>{
             files, slides, poll, draw, agenda, questions, office, student, subscription, monitoring})
        facade->registerProxy(stub);
    // One journal serves all ten recorders, which is why the loop clears it before each call and
    // can look for the answer in the same place whichever service was asked.
    LoopbackJournal j;
    const auto fileRecorder = std::make_shared<FileServiceRecorder>(&j);
    const auto slidesRecorder = std::make_shared<SlideshowServiceRecorder>(&j);
    const auto pollRecorder = std::make_shared<PollServiceRecorder>(&j);
    const auto drawRecorder = std::make_shared<LuckyDrawServiceRecorder>(&j);
    const auto agendaRecorder = std::make_shared<AgendaServiceRecorder>(&j);
    const auto questionsRecorder = std::make_shared<QuestionsServiceRecorder>(&j);
    const auto officeRecorder = std::make_shared<OfficeServiceRecorder>(&j);
    const auto studentRecorder = std::make_shared<StudentServiceRecorder>(&j);
    const auto subscriptionRecorder = std::make_shared<SubscriptionServiceRecorder>(&j);
    const auto monitoringRecorder = std::make_shared<MonitoringToolServiceRecorder>(&j);
    const QString webcast = QStringLiteral("LIVE_WEBCAST(1,5,345)");
    // One row per operation. The name does double duty: it labels the trace and, with
    // "HandleReturn" added, is the handler method expected. The lambdas capture the locals above
    // by reference, so the table must not outlive them.
    const struct {
        const char* what;
        std::function<void()> call;
        const char* alias; // null: the operation answers nothing
    } cases[] = {
        {"getFiles", [&] { files->getFiles(fileRecorder); }, "files.pub.FileFDTO"},
        {"getSlideshowList", [&] { slides->getSlideshowList(slidesRecorder, webcast); }, "slideshow.pub.SlideshowFDTO"},
        {"getPoll", [&] { poll->getPoll(pollRecorder, 12); }, "poll.pub.PollQuestionFDTO"},
        {"vote", [&] { poll->vote(pollRecorder, 12, {qint32(1)}, 1); }, nullptr},
        {"getDrawByID", [&] { draw->getDrawByID(drawRecorder, 5); }, "luckydraw.pub.LuckyDrawItemFDTO"},
        {"getExtendedAgendaItems", [&] { agenda->getExtendedAgendaItems(agendaRecorder); }, "agenda.pub.AgendaItemFDTO"},
        {"addQuestion", [&] { questions->addQuestion(questionsRecorder, webcast, QStringLiteral("Why?")); }, nullptr},
        {"getAttendeeViewList", [&] { questions->getAttendeeViewList(questionsRecorder, webcast, 0, 50); },
         "questions.pub.AttendeeViewChunkFDTO"},
        {"getContacts", [&] { office->getContacts(officeRecorder); }, "office.pub.ContactFDTO"},
        {"getMessages", [&] { office->getMessages(officeRecorder); }, "office.pub.ConversationFDTO"},
        {"getBriefcaseFiles", [&] { office->getBriefcaseFiles(officeRecorder); }, "files.pub.FileFDTO"},
        {"getBriefcaseJobs", [&] { office->getBriefcaseJobs(officeRecorder); }, "job.pub.JobFDTO"},
        {"enrollCourse", [&] { student->enrollCourse(studentRecorder); }, "course.pub.StudentCourseStateFDTO"},
        {"gotoWebcastActivity", [&] { student->gotoWebcastActivity(studentRecorder, 31); },
         "course.pub.WebcastActivityFDTO"},
        {"getSubscriptionStatus",
         [&] { subscription->getSubscriptionStatus(subscriptionRecorder, QStringLiteral("WEBCAST_NOTSTARTED_348")); },
         "subscription.pub.SubscriptionStatusFDTO"},
        {"getVisitorsCountPerLocation", [&] { monitoring->getVisitorsCountPerLocation(monitoringRecorder); },
         "monitoringtool.impl.MonitoringToolDetailsListWrapperFDTO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are cleared because the wait below ends on an entry in either; a leftover
        // would end it before this call was answered.
        j.clear();
        notifications.clear();
        c.call();
        ASSERT_TRUE(vx::test::spinUntil([&] { return !j.calls.isEmpty() || !notifications.isEmpty(); }));
        // Comparing the whole list catches a wrong method and a second call as well as a missing
        // one. For "getFiles" it must be exactly getFilesHandleReturn. It also guards values[0]
        // below: a call that ended in a notification stops here.
        ASSERT_EQ(j.calls, QStringList{QLatin1String(c.what) + QStringLiteral("HandleReturn")});
        platform::amf::Value v = j.values[0];
        if (!c.alias) {
            // An operation without an answer still leaves an entry in the journal, holding a null
            // value, so the index above is valid for these rows too.
            EXPECT_TRUE(v.isNull());
            continue;
        }
        // The pointer is null when the answer is not a list, so single records skip this step and
        // are checked as they stand.
        const auto* items = platform::amf::listItems(v);
        if (items) {
            // An empty list would say nothing about the class of its elements, so the sample event
            // must have at least one entry for each list operation in the table.
            ASSERT_FALSE(items->isEmpty());
            v = items->first();
        }
        ASSERT_TRUE(v.record());
        // The alias is compared in place of a dynamic cast, so one loop can check rows of many
        // classes. The table keeps only the part after the common prefix, such as
        // files.pub.FileFDTO.
        EXPECT_EQ(v.record()->amfAlias(), QStringLiteral("com.kestrova.proxy.flashproxy.features.") + QLatin1String(c.alias));
    }
}

// The attendee view comes in pages by start index; each page's answers are typed, newest first,
// and a start past the end answers nothing.
TEST_F(SampleEventTest, AttendeeViewPagesByStartIndex)
{
    auto questions = std::make_shared<QuestionsServiceRecorder::Stub>();
    facade->registerProxy(questions);
    LoopbackJournal j;
    // This recorder hides the fixture's member of the same name; within this test the name means
    // the handler for questions.
    const auto recorder = std::make_shared<QuestionsServiceRecorder>(&j);
    const QString webcast = QStringLiteral("LIVE_WEBCAST(1,5,345)");
    // Makes one call and returns its first value. A call without an entry in the journal gives a
    // default value, and so does a handler reached without a value.
    const auto ask = [&](const std::function<void()>& call) {
        j.clear();
        call();
        return vx::test::spinUntil([&] { return !j.calls.isEmpty(); }) ? j.values.value(0) : platform::amf::Value();
    };
    EXPECT_EQ(ask([&] { questions->getAttendeeViewName(recorder, webcast); }).toString(),
              QStringLiteral("Answered questions"));

    // The end index is inclusive and cut at the total. With 120 answers and pages of 50, start 0
    // ends at 49, start 50 at 99, and start 100 at 119 instead of 149. The ids listed are those
    // the page really carries, which may be fewer than its range: the first has just 1 and 2.
    const struct {
        qint32 start;
        QList<double> answerIds;
        qint32 endIndex;
    } pages[] = {{0, {1, 2}, 49}, {50, {51}, 99}, {100, {101}, 119}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.start);
        // An answer of another class casts to null and is stopped by the assertion that follows.
        const auto page = std::dynamic_pointer_cast<questions::AttendeeViewChunkFDTO>(
            ask([&] { questions->getAttendeeViewList(recorder, webcast, p.start, 50); }).record());
        ASSERT_TRUE(page && page->chunkMetaData);
        EXPECT_EQ(page->chunkMetaData->total, 120);
        EXPECT_EQ(page->chunkMetaData->startIndex, p.start);
        EXPECT_EQ(page->chunkMetaData->endIndex, p.endIndex);
        QList<double> ids;
        // A null entry is noted as -1, an id that no row expects, so it shows up in the comparison
        // instead of crashing the loop.
        for (const auto& a : page->questions)
            ids << (a ? a->answerId : -1);
        EXPECT_EQ(ids, p.answerIds);
    }
    // Start 150 lies beyond the 120 answers, and the expected answer is null rather than a chunk
    // with an empty list.
    EXPECT_TRUE(ask([&] { questions->getAttendeeViewList(recorder, webcast, 150, 50); }).isNull());
}

// The office's lists hold their nested records typed: the contact's person and session, the
// conversation's note with its sender.
TEST_F(SampleEventTest, OfficeListsHoldTypedRecords)
{
    auto office = std::make_shared<OfficeServiceRecorder::Stub>();
    facade->registerProxy(office);
    LoopbackJournal j;
    const auto recorder = std::make_shared<OfficeServiceRecorder>(&j);
    // Returns the first element of a list answer as a record, or null if there is no answer, no
    // list or no element. The return type is written out because the branches return nullptr and a
    // RecordPtr, from which none could be deduced.
    const auto first = [&](const std::function<void()>& call) -> platform::amf::RecordPtr {
        j.clear();
        call();
        if (!vx::test::spinUntil([&] { return !j.calls.isEmpty(); }))
            return nullptr;
        const auto* items = platform::amf::listItems(j.values.value(0));
        return items && !items->isEmpty() ? items->first().record() : nullptr;
    };
    const auto contact = std::dynamic_pointer_cast<office::ContactFDTO>(first([&] { office->getContacts(recorder); }));
    // The nested records are checked along with the outer one, since the lines below read through
    // both of them.
    ASSERT_TRUE(contact && contact->userInfo && contact->session);
    EXPECT_EQ(contact->userInfo->firstName, QStringLiteral("Ben"));
    EXPECT_EQ(contact->session->userPk, QStringLiteral("USR_BEN_5"));
    EXPECT_TRUE(contact->businessCardReceived);

    const auto conversation =
        std::dynamic_pointer_cast<office::ConversationFDTO>(first([&] { office->getMessages(recorder); }));
    ASSERT_TRUE(conversation);
    EXPECT_TRUE(conversation->read);
    ASSERT_EQ(conversation->messages.size(), 1);
    const auto& note = conversation->messages[0];
    // The sender's name sits three records deep, and each step is checked from left to right, so
    // the && stops before a null pointer is followed.
    ASSERT_TRUE(note && note->senderInfo && note->senderInfo->userInfo && note->senderInfo->userInfo->userInfo);
    EXPECT_TRUE(note->text.endsWith(QStringLiteral("from David")));
    EXPECT_EQ(note->senderInfo->userInfo->userInfo->lastName, QStringLiteral("Diaz"));

    // This answer is a plain number, not a list, so it is fetched without the helper above, which
    // would give null for it.
    j.clear();
    office->getUnreadMessagesNumber(recorder);
    ASSERT_TRUE(vx::test::spinUntil([&] { return !j.calls.isEmpty(); }));
    EXPECT_EQ(j.values.value(0).toInt(), 2);
}

// A push named in the event reaches the notification of its type with its data object typed,
// numbered in its queue's sequence; the server's command pushes one by name too.
TEST_F(SampleEventTest, NamedPushesReachTheirNotifications)
{
    // Declared before the queue so that it is destroyed after it; the waits of this test advance
    // this clock through the pump below.
    vx::test::ScopedVirtualClock clock;
    registerQueueSession(*facade, server);
    auto queue = std::make_shared<infra::MessagesQueueProxy>(QUEUE);
    facade->registerProxy(queue);
    facade->registerProxy(std::make_shared<chat::ChatServiceProxy>());
    const auto chatPushes = pushedTypesOfChatService();
    // All notifications of the chat service are observed, not just the two expected, so a push
    // that ended at the wrong one would still be counted and break the size checks below.
    QStringList names;
    for (const auto& p : chatPushes)
        names << p.notification;
    observe(names);
    QList<std::shared_ptr<ServerMessage>> added;
    QList<std::shared_ptr<ServerMessage>> joined;
    // Collects the messages themselves, per notification, because their data object, type and
    // event id are checked, and not just the name.
    hear(chat::ChatServiceInterfaceConstants::AddNewChatNotification, added);
    hear(chat::ChatServiceInterfaceConstants::RepJoinedActiveBoothChatNotification, joined);
    const auto pump = [&](const std::function<bool()>& done) { return pumpOn(clock, done); };
    queue->switchOn();
    // The push must wait for the subscription: the number of queues reached, checked below,
    // depends on this one being subscribed.
    ASSERT_TRUE(pump([&] { return server.subscriptionCount(QUEUE) == 1; }));

    // An unknown name gives -1, which keeps it apart from a count of the queues reached.
    EXPECT_EQ(server.pushNamed(QStringLiteral("noSuchPush")), -1);
    EXPECT_TRUE(server.pushNames().contains(QStringLiteral("loungeChatAdded")));
    ASSERT_EQ(server.pushNamed(QStringLiteral("loungeChatAdded")), 1);
    // The total counts all observed notifications. Together with added holding one message, it
    // shows that the push reached this notification and no other observed one.
    ASSERT_TRUE(pump([&] { return notifications.size() == 1; }));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0]->messageType, QStringLiteral("AddNewChat"));
    // The first message of the queue carries 0 and the second, further down, carries 1: the
    // numbering belongs to the queue and goes on whichever way the push was started.
    EXPECT_EQ(added[0]->eventId, 0);
    const auto room = std::dynamic_pointer_cast<chat::ChatFDTO>(added[0]->flashDTO.record());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->chatPk, QStringLiteral("CHAT_LOUNGE_1"));

    // The same kind of push, started over HTTP: the name is the last part of the path, and the
    // body is empty.
    QNetworkAccessManager http;
    QNetworkReply* reply = http.post(QNetworkRequest(QUrl(server.baseUrl() + QLatin1String(sampleserver::SampleServer::PUSH_PATH)
                                                          + QStringLiteral("/boothRepJoinedChat"))),
                                     QByteArray());
    ASSERT_TRUE(pump([&] { return notifications.size() == 2; }));
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined[0]->eventId, 1);
    EXPECT_EQ(joined[0]->messageType, QStringLiteral("RepJoinedActiveBoothChat"));
    // The pushed message and the reply to the POST come over separate requests, so the message
    // having arrived does not mean that the reply is finished. It is awaited before its body is
    // read.
    ASSERT_TRUE(pump([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->readAll(), QByteArray("pushed to 1\n"));
    // The caller of post owns the reply. Deletion is left to the event loop, which is the way Qt
    // asks for it.
    reply->deleteLater();
    // The ids 0 and 1 follow each other without a gap, so the queue must not have logged any loss.
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("queue messages lost")), 0);
    // Gives up the test's own reference to the queue while the virtual clock is still in place.
    queue.reset();
}

} // namespace
} // namespace vx::flashproxy::test
