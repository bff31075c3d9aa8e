#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"

#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/InternalWebcastStateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/VirtualClock.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using States = InternalWebcastStateConstants;
using flashproxy::event::LiveStateFDTO;
using flashproxy::event::WebcastRuntimeStateFDTO;

std::shared_ptr<WebcastRuntimeStateFDTO> state(const QString& status, double elapsed = qQNaN(),
                                               std::shared_ptr<LiveStateFDTO> live = nullptr)
{
    auto s = std::make_shared<WebcastRuntimeStateFDTO>();
    s->webcastStatus = status;
    s->liveState = std::move(live);
    if (!std::isnan(elapsed)) {
        s->metaData = std::make_shared<flashproxy::event::MetaDataFDTO>();
        s->metaData->webcastElapsedTime = elapsed;
    }
    return s;
}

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
    a->actualStartTime = -2;
    a->actualEndTime = -1;
    return a;
}

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest()
    {
        mobile::MobileAccessLayer::manager().reset();
        facade = infra::ApplicationFacade::getInstance();
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        for (const auto& name :
             {Names::SET_PRE_POST_TEMPLATE, Names::SET_INITIAL_TEMPLATE, Names::START_WEBCAST, Names::STOP_VIDEO,
              Names::UPDATE_LIVE_STREAM, Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, WebcastPeerNames::LOAD_SLIDE,
              WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION, WebcastPeerNames::WHITE_BOARD_CUE_POINT})
            facade->registerObserver(name, this, [this](const platform::mvc::Notification& n) {
                sent << n.getName();
                bodies << n.getBody();
            });
        view.initialize();
    }
    ~LifecycleTest() override
    {
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
    }

    void start(std::shared_ptr<WebcastRuntimeStateFDTO> runtime)
    {
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->runtimeState = std::move(runtime);
        model->setLectureInit(lecture);
        mediator = KestrovaWebcastMainMediator::createUsingComponent(infra::EntityPK(QStringLiteral("W1")), &view);
    }
    void push(const std::shared_ptr<WebcastRuntimeStateFDTO>& s) { mediator->handleWebcastRuntimeStateChangedMessage(nullptr, s); }
    int count(const QString& name) const { return int(sent.count(name)); }
    void forget()
    {
        sent.clear();
        bodies.clear();
    }

    platform::runtime::VirtualClock clock;
    platform::runtime::ScopedScheduler scoped{clock};
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<KestrovaWebcastProxy> model;
    PlaceholderWebcastMain view;
    std::shared_ptr<KestrovaWebcastMainMediator> mediator;
    QStringList sent;
    QList<std::any> bodies;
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
    const QList<FinishCase> cases = {{"15 s behind", 600000, 585000, 15000},
                                     {"90 s behind: the guard", 600000, 510000, 40000},
                                     {"caught up", 600000, 600000, 0},
                                     {"no elapsed time", qQNaN(), 585000, 0}};
    for (const auto& c : cases) {
        facade->removeMediator(KestrovaWebcastMainMediator::NAME + QStringLiteral("W1"));
        model->setCurrentInternalState({});
        start(state(QStringLiteral("STARTED"), qQNaN(), live()));
        model->setCurrentStreamTime(c.played);
        sent.clear();
        push(state(QStringLiteral("FINISHED"), c.elapsed));
        if (c.finishesAfterMs == 0) {
            EXPECT_FALSE(mediator->isDelayedFinishWaiting()) << c.name;
            EXPECT_EQ(model->currentInternalState(), States::POST) << c.name;
            clock.advance(40000);
            EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1) << c.name;
            continue;
        }
        EXPECT_TRUE(mediator->isDelayedFinishWaiting()) << c.name;
        clock.advance(c.finishesAfterMs - 1);
        EXPECT_EQ(model->currentInternalState(), States::LIVE) << c.name;
        clock.advance(1);
        EXPECT_EQ(model->currentInternalState(), States::POST) << c.name;
        EXPECT_FALSE(model->liveState()) << c.name;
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
    push(first);
    push(second);
    sent.clear();
    facade->sendNotification(Names::FINISH_WEBCAST);
    EXPECT_FALSE(mediator->isDelayedFinishWaiting());
    EXPECT_EQ(model->currentInternalState(), States::ONDEMAND);
    EXPECT_EQ(count(Names::START_WEBCAST), 1) << "the archived state only, not the live one before it";
    sent.clear();
    clock.advance(40000);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(LifecycleTest, RemovingTheMediatorStopsAWaitingFinish)
{
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    model->setCurrentStreamTime(585000);
    push(state(QStringLiteral("FINISHED"), 600000));
    ASSERT_TRUE(mediator->isDelayedFinishWaiting());
    facade->removeMediator(KestrovaWebcastMainMediator::NAME + QStringLiteral("W1"));
    EXPECT_FALSE(mediator->isDelayedFinishWaiting());
    sent.clear();
    clock.advance(60000);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(model->currentInternalState(), States::LIVE);
}

TEST_F(LifecycleTest, PreWebcastTemplateOnceForRepeatedPreStates)
{
    start(state(QStringLiteral("READY")));
    EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1);
    EXPECT_FALSE(std::any_cast<bool>(bodies[sent.indexOf(Names::SET_PRE_POST_TEMPLATE)]));
    EXPECT_EQ(model->currentInternalState(), States::PRE);
    push(state(QStringLiteral("READY")));
    EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1);
    EXPECT_EQ(count(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY), 1) << "the finish hid the delivery icon";
}

TEST_F(LifecycleTest, RestartAndVoiceChangesOfALiveState)
{
    start(state(QStringLiteral("STARTED"), qQNaN(), live()));
    auto restarting = live();
    restarting->restartStatus = QStringLiteral("RESTARTED");
    forget();
    push(state(QStringLiteral("STARTED"), qQNaN(), restarting));
    ASSERT_EQ(count(WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION), 1) << sent.join(",").toStdString();
    EXPECT_TRUE(std::any_cast<bool>(bodies[sent.indexOf(WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION)]));
    forget();
    model->setIsStreamCreated(true);
    push(state(QStringLiteral("STARTED"), qQNaN(), live()));
    ASSERT_EQ(sent.mid(0, 2), (QStringList{WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION, Names::START_WEBCAST}))
        << sent.join(",").toStdString();
    EXPECT_FALSE(std::any_cast<bool>(bodies[0]));

    forget();
    push(state(QStringLiteral("STARTED"), qQNaN(), live(QStringLiteral("AUDIO"))));
    ASSERT_EQ(count(Names::UPDATE_LIVE_STREAM), 1) << "video to audio reconnects";
    EXPECT_FALSE(std::any_cast<bool>(bodies[sent.indexOf(Names::UPDATE_LIVE_STREAM)]));
    sent.clear();
    push(state(QStringLiteral("STARTED"), qQNaN(), live(QStringLiteral("VIDEO"))));
    EXPECT_EQ(count(Names::UPDATE_LIVE_STREAM), 0) << "audio to video does not";
}

TEST_F(LifecycleTest, SeekInAKontikiRecordingRebuildsTheSlideAtTheShiftedTime)
{
    auto runtime = state(QStringLiteral("ARCHIVED"));
    runtime->archiveState = archived();
    runtime->archiveState->actualStartTime = 30000;
    runtime->archiveState->actualEndTime = 90000;
    runtime->archiveState->timeline = std::make_shared<flashproxy::media::TimelineMarkHolderFDTO>();
    for (double t : {5000.0, 39000.0, 41000.0}) {
        auto slide = std::make_shared<flashproxy::broadcast::SlideTimelineMarkFDTO>();
        slide->id = std::make_shared<flashproxy::slideshow::SlideshowIdFDTO>();
        slide->id->id = 7;
        slide->slideIndex = t / 1000;
        slide->timestamp = t;
        runtime->archiveState->timeline->timelineMarkList.append(slide);
    }
    start(runtime);
    ASSERT_EQ(model->currentInternalState(), States::ONDEMAND);
    const auto slideAfterSeek = [&] {
        sent.clear();
        bodies.clear();
        facade->sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, 10.0);
        const auto at = sent.indexOf(WebcastPeerNames::LOAD_SLIDE);
        return at < 0 ? QString() : std::any_cast<SlideLoadRequest>(bodies[at]).slideID;
    };
    EXPECT_EQ(slideAfterSeek(), "5");
    model->setIsKontiki(true);
    EXPECT_EQ(slideAfterSeek(), "39");
    EXPECT_EQ(sent.mid(sent.indexOf(WebcastPeerNames::LOAD_SLIDE) + 1, 2),
              (QStringList{WebcastPeerNames::WHITE_BOARD_CUE_POINT}))
        << "the white screen goes off after the slide";
}

} // namespace
} // namespace vx::attendee::webcast
