/*
 * Runs the webcast mediator against a registered model proxy, a placeholder view and a virtual
 * clock, and checks the notifications, model states and view changes that follow. The fixture
 * observes a fixed list of notifications and keeps their names, and for some their bodies, in
 * order of arrival. A typical case starts the mediator from a lecture record, clears what the
 * start recorded, then pushes a runtime state or sends a notification. The facade is a shared
 * instance, so the fixture resets it after each test.
 */
#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"

#include "attendee/courseOverview/model/CourseDataProxy.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/InternalWebcastStateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using States = InternalWebcastStateConstants;
using flashproxy::event::LiveStateFDTO;
using flashproxy::event::WebcastRuntimeStateFDTO;

// Builds a runtime state as the server would push it. NaN means that no elapsed time is known: the
// metadata then stays null, so state("READY") carries a status and nothing else.
std::shared_ptr<WebcastRuntimeStateFDTO> state(const QString& status, double elapsed = qQNaN(),
                                               std::shared_ptr<LiveStateFDTO> live = nullptr)
{
    auto s = std::make_shared<WebcastRuntimeStateFDTO>();
    s->webcastStatus = status;
    s->liveState = std::move(live);
    // NaN is not equal even to itself, so a plain comparison with the default value could not
    // detect it.
    if (!std::isnan(elapsed)) {
        s->metaData = std::make_shared<flashproxy::event::MetaDataFDTO>();
        s->metaData->webcastElapsedTime = elapsed;
    }
    return s;
}

// A running live state with no restart in progress. Tests change single fields of it, so that two
// pushes differ only in the field under test.
std::shared_ptr<LiveStateFDTO> live(const QString& mediaType = QStringLiteral("VIDEO"))
{
    auto l = std::make_shared<LiveStateFDTO>();
    l->status = QStringLiteral("STARTED");
    l->mediaType = mediaType;
    l->webcastMediaType = QStringLiteral("VIDEO_AND_SLIDES");
    l->restartStatus = QStringLiteral("IDLE");
    return l;
}

std::shared_ptr<flashproxy::event::ArchiveStateFDTO> archived()
{
    auto a = std::make_shared<flashproxy::event::ArchiveStateFDTO>();
    // Start and end are only filled in so that the record is complete; the seek test, which
    // depends on the range, overwrites them with 30000 and 90000. The timeline stays null here.
    a->actualStartTime = -2;
    a->actualEndTime = -1;
    return a;
}

// Holds the facade, model, view and mediator of one test, together with what the observers
// recorded.
class LifecycleTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    LifecycleTest()
    {
        // Reset here and again in the destructor, so that no device state passes from one test to
        // the next.
        mobile::MobileAccessLayer::manager().reset();
        facade = infra::ApplicationFacade::getInstance();
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        // Records only names, in order of arrival. Some of these names get a second observer below
        // that stores the body, so a count and the values can be checked separately.
        for (const QString& name :
             QStringList{Names::SET_PRE_POST_TEMPLATE, Names::SET_INITIAL_TEMPLATE, Names::START_WEBCAST, Names::STOP_VIDEO,
                         Names::UPDATE_LIVE_STREAM, Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, WebcastPeerNames::LOAD_SLIDE,
                         WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION, WebcastPeerNames::WHITE_BOARD_CUE_POINT})
            facade->registerObserver(name, this, [this](const platform::mvc::Notification& n) { sent << n.getName(); });
        facade->registerObserver(Names::SET_PRE_POST_TEMPLATE, this, [this](bool post) { prePost << post; });
        facade->registerObserver(Names::UPDATE_LIVE_STREAM, this, [this](bool multicast) { liveStream << multicast; });
        facade->registerObserver(WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION, this,
                                 [this](bool on) { restartIndications << on; });
        facade->registerObserver(WebcastPeerNames::LOAD_SLIDE, this,
                                 [this](const std::shared_ptr<SlideLoadRequest>& slide) { slides << slide; });
        // The view has to be initialized before start() hands it to the mediator.
        view.initialize();
    }
    ~LifecycleTest() override
    {
        // The observers capture this fixture, so they have to leave the shared facade before the
        // fixture is gone.
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
    }

    // Stores the runtime state in a new lecture record first and creates the mediator second,
    // because the mediator decides its first state from that record. What the start itself sends
    // is recorded too, so tests that count later effects clear the lists afterwards.
    void start(std::shared_ptr<WebcastRuntimeStateFDTO> runtime)
    {
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->runtimeState = std::move(runtime);
        model->setLectureInit(lecture);
        mediator = KestrovaWebcastMainMediator::createUsingComponent(infra::EntityPK(QStringLiteral("W1")), &view);
    }
    // Calls the handler directly with a null message. Unless the state has a webcastPK, the push
    // names no webcast and is applied.
    void push(const std::shared_ptr<WebcastRuntimeStateFDTO>& s) { mediator->handleWebcastRuntimeStateChangedMessage(nullptr, s); }
    // Also 0 for a name that the constructor does not observe, so a zero proves something only for
    // the names listed there.
    int count(const QString& name) const { return int(sent.count(name)); }
    // Clears the bodies along with the names. Clearing sent alone leaves old bodies in the typed
    // lists, which is enough when only names are counted.
    void forget()
    {
        sent.clear();
        prePost.clear();
        liveStream.clear();
        restartIndications.clear();
        slides.clear();
    }

    // Members are built in this order and released in reverse, so the clock is in place before the
    // mediator creates timers and outlasts the fixture's hold on it.
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<KestrovaWebcastProxy> model;
    // Declared before the mediator, which keeps only a plain pointer to it, so the fixture lets go
    // of the mediator first.
    PlaceholderWebcastMain view;
    std::shared_ptr<KestrovaWebcastMainMediator> mediator;
    QStringList sent;
    // The bodies of the typed names among them, in order.
    QList<bool> prePost, liveStream, restartIndications;
    QList<std::shared_ptr<SlideLoadRequest>> slides;
};

struct FinishCase {
    const char* name;
    double elapsed;
    double played;
    int finishesAfterMs; // 0: at once
};

// The end of a live webcast whose stream is behind waits for the stream, at
// most 40 s; a stream that caught up, or an end without elapsed time, ends at once.
TEST_F(LifecycleTest, DelayedFinishTiming)
{
    // Both times are in milliseconds and their difference is the wait: 600000 - 585000 = 15000.
    // 600000 - 510000 = 90000 is cut to the guard's 40000, equal times give 0, and NaN leaves out
    // the metadata, so there is nothing to wait for.
    const QList<FinishCase> cases = {{"15 s behind", 600000, 585000, 15000},
                                     {"90 s behind: the guard", 600000, 510000, 40000},
                                     {"caught up", 600000, 600000, 0},
                                     {"no elapsed time", qQNaN(), 585000, 0}};
    for (const auto& c : cases) {
        // Each round needs a fresh mediator under the same name, so the one from the round before
        // is removed.
        facade->removeMediator(KestrovaWebcastMainMediator::NAME + QStringLiteral("W1"));
        // The model is kept across the rounds and would still be in POST from the last finish.
        model->setCurrentInternalState({});
        start(state(QStringLiteral("STARTED"), qQNaN(), live()));
        // Has to be set before the push, since the lag is the pushed elapsed time minus this
        // value.
        model->setCurrentStreamTime(c.played);
        sent.clear();
        push(state(QStringLiteral("FINISHED"), c.elapsed));
        if (c.finishesAfterMs == 0) {
            EXPECT_FALSE(mediator->isDelayedFinishWaiting()) << c.name;
            EXPECT_EQ(model->currentInternalState(), States::POST) << c.name;
            // Runs through the whole guard time to show that no timer was left to finish a second
            // time.
            clock.advance(40000);
            EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1) << c.name;
            continue;
        }
        EXPECT_TRUE(mediator->isDelayedFinishWaiting()) << c.name;
        // Stops one millisecond short, where the webcast must still be live. The next single step
        // ends it, which fixes the wait to the exact value.
        clock.advance(c.finishesAfterMs - 1);
        EXPECT_EQ(model->currentInternalState(), States::LIVE) << c.name;
        clock.advance(1);
        EXPECT_EQ(model->currentInternalState(), States::POST) << c.name;
        // The finish also removes the live state from the model, besides changing the internal
        // state.
        EXPECT_FALSE(model->liveState()) << c.name;
        // In the 15 s case this reaches 75 s in total, well past the 40 s guard, so a guard timer
        // left running would show up as a second template.
        clock.advance(60000);
        EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1) << c.name << ": the finish runs once";
    }
}

TEST_F(LifecycleTest, FinishCuePointEndsTheWaitAndOnlyTheLastPushedStateFollows)
{
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    model->setCurrentStreamTime(585000);
    push(state(QStringLiteral("FINISHED"), 600000));
    auto first = state(QStringLiteral("STARTED"), qQNaN(), live());
    auto second = state(QStringLiteral("ARCHIVED"));
    second->archiveState = archived();
    // Both states arrive while the finish is still waiting, so neither is applied yet and the
    // second takes the place of the first.
    push(first);
    push(second);
    sent.clear();
    // Ends the wait without any time passing on the clock.
    facade->sendNotification(Names::FINISH_WEBCAST);
    EXPECT_FALSE(mediator->isDelayedFinishWaiting());
    // A finish by itself ends in POST, as in the timing test. Here the held archived state is
    // applied in the same call, so the webcast ends up on demand.
    EXPECT_EQ(model->currentInternalState(), States::ONDEMAND);
    EXPECT_EQ(count(Names::START_WEBCAST), 1) << "the archived state only, not the live one before it";
    sent.clear();
    // The finish was due after 15 s and the guard after 40 s; this step covers both, and neither
    // may still fire.
    clock.advance(40000);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(LifecycleTest, RemovingTheMediatorStopsAWaitingFinish)
{
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    model->setCurrentStreamTime(585000);
    push(state(QStringLiteral("FINISHED"), 600000));
    // Makes sure that a finish is really waiting, since the checks after the removal would prove
    // nothing otherwise.
    ASSERT_TRUE(mediator->isDelayedFinishWaiting());
    facade->removeMediator(KestrovaWebcastMainMediator::NAME + QStringLiteral("W1"));
    // The fixture's own shared pointer keeps the mediator alive after the removal, so it can still
    // be asked.
    EXPECT_FALSE(mediator->isDelayedFinishWaiting());
    sent.clear();
    clock.advance(60000);
    EXPECT_TRUE(sent.isEmpty());
    // Removal drops the finish and does not bring it forward, so the webcast is still live in the
    // model.
    EXPECT_EQ(model->currentInternalState(), States::LIVE);
}

// Every webcast's state reaches every subscriber: another webcast's start
// leaves one that has not begun as it is; its own start turns it live.
TEST_F(LifecycleTest, AnotherWebcastsStateChangesNothing)
{
    start(state(QStringLiteral("READY")));
    auto summary = std::make_shared<flashproxy::webcastsummary::WebcastSummaryFDTO>();
    summary->webcastPK = QStringLiteral("WEBCAST_NOTSTARTED_348");
    // Gives the model a key of its own to compare pushes with. The other tests leave the summary
    // out and push states that carry no key.
    model->lectureInit()->webcastSummary = summary;
    ASSERT_EQ(model->currentInternalState(), States::PRE);
    forget();

    const auto started = [](const QString& webcast) {
        auto s = state(QStringLiteral("STARTED"), qQNaN(), live());
        s->webcastPK = webcast;
        return s;
    };
    const auto other = std::make_shared<flashproxy::ServerMessage>();
    other->entityPK = QStringLiteral("WEBCAST_LIVE_345");
    // The other webcast's key comes first in both the message and the state, then in the message
    // alone; both pushes have to be ignored.
    mediator->handleWebcastRuntimeStateChangedMessage(other, started(QStringLiteral("WEBCAST_LIVE_345")));
    mediator->handleWebcastRuntimeStateChangedMessage(other, started(QString()));
    EXPECT_EQ(model->currentInternalState(), States::PRE);
    EXPECT_EQ(count(Names::START_WEBCAST), 0);

    const auto own = std::make_shared<flashproxy::ServerMessage>();
    own->entityPK = QStringLiteral("WEBCAST_NOTSTARTED_348");
    // The state has no key here, so the key in the message must be enough to accept the push.
    mediator->handleWebcastRuntimeStateChangedMessage(own, started(QString()));
    EXPECT_EQ(count(Names::START_WEBCAST), 1);
}

TEST_F(LifecycleTest, PreWebcastTemplateOnceForRepeatedPreStates)
{
    start(state(QStringLiteral("READY")));
    EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1);
    EXPECT_EQ(prePost, QList<bool>{false});
    EXPECT_EQ(model->currentInternalState(), States::PRE);
    // The webcast is already in PRE, so the same state again must not set the template a second
    // time.
    push(state(QStringLiteral("READY")));
    EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1);
    EXPECT_EQ(count(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY), 1) << "the finish hid the delivery icon";
}

TEST_F(LifecycleTest, RestartAndVoiceChangesOfALiveState)
{
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    auto restarting = live();
    restarting->restartStatus = QStringLiteral("RESTARTED");
    // Drops what the start sent, so the counts below belong to the push alone.
    forget();
    push(state(QStringLiteral("STARTED"), qQNaN(), restarting));
    ASSERT_EQ(count(WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION), 1) << sent.join(",").toStdString();
    EXPECT_EQ(restartIndications, QList<bool>{true});
    forget();
    // With a stream already created, the return from RESTARTED to IDLE has to start the webcast
    // again as well as take the indication away.
    model->setIsStreamCreated(true);
    push(state(QStringLiteral("STARTED"), qQNaN(), live()));
    // Only the first two names are compared: the indication goes off before the webcast starts,
    // and other notifications may follow.
    ASSERT_EQ(sent.mid(0, 2), (QStringList{WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION, Names::START_WEBCAST}))
        << sent.join(",").toStdString();
    ASSERT_FALSE(restartIndications.isEmpty());
    EXPECT_FALSE(restartIndications.first());

    forget();
    // A push is judged against the one before it, so the order matters here: VIDEO to AUDIO comes
    // first, then the way back.
    push(state(QStringLiteral("STARTED"), qQNaN(), live(QStringLiteral("AUDIO"))));
    ASSERT_EQ(count(Names::UPDATE_LIVE_STREAM), 1) << "video to audio reconnects";
    // The body false asks for the ordinary live stream; the multicast test at the end expects
    // true.
    EXPECT_EQ(liveStream, QList<bool>{false});
    forget();
    push(state(QStringLiteral("STARTED"), qQNaN(), live(QStringLiteral("VIDEO"))));
    EXPECT_EQ(count(Names::UPDATE_LIVE_STREAM), 0) << "audio to video does not";
}

TEST_F(LifecycleTest, SeekInAKontikiRecordingRebuildsTheSlideAtTheShiftedTime)
{
    auto runtime = state(QStringLiteral("ARCHIVED"));
    runtime->archiveState = archived();
    // The recording begins 30000 ms into the timeline. This is the shift that the second half of
    // the test expects.
    runtime->archiveState->actualStartTime = 30000;
    runtime->archiveState->actualEndTime = 90000;
    runtime->archiveState->timeline = std::make_shared<flashproxy::media::TimelineMarkHolderFDTO>();
    // The marks lie at 5 s, 39 s and 41 s, so that 10 s and the shifted 40 s pick different slides
    // and 40 s falls between two marks.
    for (double t : {5000.0, 39000.0, 41000.0}) {
        auto slide = std::make_shared<flashproxy::broadcast::SlideTimelineMarkFDTO>();
        slide->id = std::make_shared<flashproxy::slideshow::SlideshowIdFDTO>();
        slide->id->id = 7;
        // The index is the time in seconds, 5, 39 or 41, so the slideID in a request shows which
        // mark was chosen.
        slide->slideIndex = t / 1000;
        slide->timestamp = t;
        runtime->archiveState->timeline->timelineMarkList.append(slide);
    }
    start(runtime);
    ASSERT_EQ(model->currentInternalState(), States::ONDEMAND);
    // Seeks to 10 s and returns the first slide requested. If none was requested it returns an
    // empty string, so the comparison fails instead of reading from an empty list.
    const auto slideAfterSeek = [&] {
        forget();
        facade->sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, 10.0);
        return slides.isEmpty() ? QString() : slides.first()->slideID;
    };
    // 10 s is 10000 ms, and the last mark not after it is the one at 5000, so slide 5 is loaded.
    EXPECT_EQ(slideAfterSeek(), "5");
    model->setIsKontiki(true);
    // With the shift, 10000 + 30000 = 40000. The last mark not after it is at 39000, while 41000
    // is still ahead, so slide 39 is loaded.
    EXPECT_EQ(slideAfterSeek(), "39");
    // Takes up to two names after the slide and expects just one, so the check also shows that no
    // other observed notification follows the cue point.
    EXPECT_EQ(sent.mid(sent.indexOf(WebcastPeerNames::LOAD_SLIDE) + 1, 2),
              (QStringList{WebcastPeerNames::WHITE_BOARD_CUE_POINT}))
        << "the white screen goes off after the slide";
}

// A double tap goes to full screen with the tapped content in the centre; a
// second one comes back and applies the switch state again.
TEST_F(LifecycleTest, DoubleTapTogglesFullScreen)
{
    QList<bool> fullscreen;
    int switches = 0;
    // Does the receiver's part by writing the new value into the model, so that the next double
    // tap finds the webcast in full screen and goes back.
    facade->registerObserver(Names::FULLSCREEN, this, [&](bool on) {
        fullscreen << on;
        model->setIsFullscreen(on);
    });
    facade->registerObserver(Names::SET_SWITCH_STATE, this, [&] { ++switches; });
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    // A tap on the slides arrives as an event of the view, a tap on the video as a facade
    // notification; both have to lead to the same toggle.
    view.component()->dispatchEvent(KestrovaWebcastMainI::DOUBLE_TAP_SLIDES);
    EXPECT_EQ(view.viewState(), "SlidesInCenter");
    // Cleared so that only the return from full screen is counted below.
    switches = 0;
    // Full screen is on by now, so this tap leaves it, although the video was tapped and not the
    // slides.
    facade->sendNotification(WebcastVideoNotificationNames::ON_CONTENT_DOUBLE_TAP, VideoContainer::DOUBLE_TAP_VIDEO);
    EXPECT_EQ(fullscreen, (QList<bool>{true, false}));
    EXPECT_EQ(switches, 1);
    // The third tap enters full screen again, this time with the video in the centre, because the
    // tapped content decides the layout.
    facade->sendNotification(WebcastVideoNotificationNames::ON_CONTENT_DOUBLE_TAP, VideoContainer::DOUBLE_TAP_VIDEO);
    EXPECT_EQ(view.viewState(), "videoInCenter");
    view.window()->showNormal();
}

// A course activity: the next-activity button follows a passed state, the
// frame goes full window; after the close button course states are ignored.
TEST_F(LifecycleTest, CourseActivityButtonsFollowTheActivityState)
{
    int fullWindows = 0;
    QList<std::shared_ptr<infra::ChangeLocationPayload>> changes;
    facade->registerObserver(AttendeeNotificationNames::FULL_WINDOW, this, [&](const auto&) { ++fullWindows; });
    facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                             [&](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                 changes << change;
                             });
    auto activity = std::make_shared<flashproxy::course::WebcastActivityFDTO>();
    activity->activityId = 14;
    activity->studentCourseActivityStateObj = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
    activity->studentCourseActivityStateObj->studentActivityState = QStringLiteral("STARTED");
    // The activity has to be in the model before the start, since the button state and the full
    // window are checked right after it.
    model->setActivity(activity);
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    EXPECT_FALSE(view.nextActivityEnabled);
    EXPECT_EQ(fullWindows, 1);

    auto courseState = std::make_shared<flashproxy::course::StudentCourseStateFDTO>();
    // Entry 9 belongs to another activity and comes first, so the test passes only if the entry is
    // found by its id, 14.
    for (double id : {9.0, 14.0}) {
        auto entry = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
        entry->activityId = id;
        entry->studentActivityState = QStringLiteral("PASS");
        courseState->studentActivitiesStatesList << entry;
    }
    mediator->handleCourseStateChangedMessage(nullptr, courseState);
    EXPECT_TRUE(view.nextActivityEnabled);
    // The pushed state is also written into the model's own activity record, besides enabling the
    // button.
    EXPECT_EQ(activity->studentCourseActivityStateObj->studentActivityState, "PASS");

    // Without the course's data the page is asked for what it has stored.
    view.component()->dispatchEvent(KestrovaWebcastMainI::NEXT_ACTIVITY_CLICKED);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]->locationType, "COURSE");
    // No course structure is registered yet, so the next activity cannot be looked up: the id is
    // not 15, and no sublocation is given.
    EXPECT_EQ(changes[0]->activityId, 0.5);
    EXPECT_TRUE(changes[0]->subLocationPK.isEmpty());

    // With it, the activity after this one, at its own location.
    auto course = std::make_shared<courseOverview::CourseDataProxy>();
    auto init = std::make_shared<flashproxy::course::CourseInitDataFDTO>();
    init->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
    init->locationDetails->localtionPK = QStringLiteral("COURSE(1,20,901)");
    init->courseStructureSummary = std::make_shared<flashproxy::course::CourseStructureSummaryFDTO>();
    // Activity 15 comes right after the current 14, so it is the one the next click has to find.
    for (double id : {14.0, 15.0}) {
        auto node = std::make_shared<flashproxy::course::CourseActivitySummaryFDTO>();
        node->activityId = id;
        node->type = QStringLiteral("WEBCAST");
        // The double is formatted without decimals, so 15.0 gives "LIVE_WEBCAST(1,20,15)".
        node->locationPK = QStringLiteral("LIVE_WEBCAST(1,20,%1)").arg(id);
        init->courseStructureSummary->activityList << node;
    }
    course->setCourseInitData(init);
    // With this proxy registered, the same click can find the following activity and its location.
    facade->registerProxy(course);
    view.component()->dispatchEvent(KestrovaWebcastMainI::NEXT_ACTIVITY_CLICKED);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[1]->activityId, 15);
    EXPECT_EQ(changes[1]->subLocationPK, QStringLiteral("LIVE_WEBCAST(1,20,15)"));
    facade->removeProxy(infra::InfraModelProxiesNames::COURSE_DATA_PROXY);
    // The record is set back by hand and the same PASS is pushed again. If the push were still
    // applied, the record would change to PASS, so STARTED shows that it was ignored.
    activity->studentCourseActivityStateObj->studentActivityState = QStringLiteral("STARTED");
    mediator->handleCourseStateChangedMessage(nullptr, courseState);
    EXPECT_EQ(activity->studentCourseActivityStateObj->studentActivityState, "STARTED") << "ignored after leaving";
}

// A slides-only webcast that is archived waits for its player before it
// plays the recording.
// The in-app web view hiding over a running webcast sets the media type up
// again, without forcing the desktop-share alert.
TEST_F(LifecycleTest, HiddenWebViewSetsUpTheMediaTypeAgain)
{
    QList<bool> alerts;
    QStringList pauses;
    facade->registerObserver(Names::CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY, this, [&](bool visible) { alerts << visible; });
    facade->registerObserver(Names::CHANGE_PAUSE_VISIBILITY, this,
                             [&](bool paused) { pauses << (paused ? "paused" : "playing"); });
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    // Changed directly in the model without a push, so the effects checked below come from hiding
    // the web view.
    model->setMediaType(QStringLiteral("PAUSED"));
    alerts.clear();
    pauses.clear();
    EXPECT_FALSE(model->isWebViewHidden());
    facade->sendNotification(common::mobileStageWebView::MobileStageWebviewNotificationNames::HIDE_WEB_VIEW);
    EXPECT_TRUE(model->isWebViewHidden());
    EXPECT_EQ(pauses, QStringList{"paused"});
    // For a paused webcast the alert is explicitly switched off, with one notification whose body
    // is false.
    EXPECT_EQ(alerts, QList<bool>{false});

    // For this type the refresh must send nothing about the alert at all, not even false, so the
    // list stays empty.
    model->setMediaType(QStringLiteral("APPDEMO"));
    alerts.clear();
    facade->sendNotification(common::mobileStageWebView::MobileStageWebviewNotificationNames::HIDE_WEB_VIEW);
    EXPECT_TRUE(alerts.isEmpty()) << "a refresh without force shows no desktop-share alert";
}

TEST_F(LifecycleTest, ArchivedSlidesOnlyWebcastWaitsForThePlayer)
{
    auto slidesOnly = live(QStringLiteral("IMAGE"));
    slidesOnly->webcastMediaType = QStringLiteral("SLIDES_ONLY");
    start(state(QStringLiteral("STARTED"), qQNaN(), slidesOnly));
    ASSERT_TRUE(model->slidesOnlyWebcast());
    // The start may already have created a player, so the count is compared with this value and
    // not with a fixed number.
    const int players = view.initOSMFCalls;
    auto archivedState = state(QStringLiteral("ARCHIVED"));
    archivedState->archiveState = archived();
    forget();
    push(archivedState);
    // The push alone turns slides-only off and asks the view for a player. The internal state and
    // START_WEBCAST wait for PLUGIN_LOADED, so the webcast still counts as live here.
    EXPECT_EQ(model->currentInternalState(), States::LIVE);
    EXPECT_FALSE(model->slidesOnlyWebcast());
    EXPECT_EQ(view.initOSMFCalls, players + 1);
    EXPECT_EQ(count(Names::START_WEBCAST), 0);
    // Reports the player as ready, which lets the held change to on demand go through, with a
    // single start.
    facade->sendNotification(WebcastVideoNotificationNames::PLUGIN_LOADED);
    EXPECT_EQ(model->currentInternalState(), States::ONDEMAND);
    EXPECT_EQ(count(Names::START_WEBCAST), 1);
}

// Continuing a multicast plays the live stream through the peer group, from
// the live state's slide.
TEST_F(LifecycleTest, MulticastStartPlaysThroughThePeerGroup)
{
    auto peer = live();
    peer->p2pstate = std::make_shared<flashproxy::event::P2PStateFDTO>();
    // The live state's spelling SLIDES_IN_CENTER reaches the model as "SlidesInCenter", the form
    // that the view states use.
    peer->switchScreenType = QStringLiteral("SLIDES_IN_CENTER");
    start(state(QStringLiteral("STARTED"), qQNaN(), peer));
    // Clears what the start recorded, so the one stream update counted below comes from continuing
    // the multicast.
    forget();
    facade->sendNotification(Names::CONTINUE_MULTICAST);
    ASSERT_EQ(count(Names::UPDATE_LIVE_STREAM), 1);
    EXPECT_EQ(liveStream, QList<bool>{true});
    EXPECT_EQ(model->switchState(), "SlidesInCenter");
}

} // namespace
} // namespace vx::attendee::webcast
