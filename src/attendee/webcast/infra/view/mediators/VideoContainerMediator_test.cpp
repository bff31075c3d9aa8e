// The video container's mediator on the sample server and the virtual clock:
// what it plays, when it seeks, the audio pictures, media errors and
// recovery, and the multicast reports.
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"

#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastCommand.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/report/WebcastReportProxyI.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/OnDemandEventTestSupport.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/mvc/Proxy.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/testsupport/NginxPeer.h"
#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Effect.h"
#include "platform/ui/PopupManager.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/MulticastBroadcastingEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/impl/LectureServiceProxy.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/webcastimageholder/impl/WebcastImageServiceProxy.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/SpinUntil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using player::VideoEvents;
namespace fw = player::MediaFrameworkEvents;

const QString LIVE = QStringLiteral("LIVE_WEBCAST(1,5,345)");
const QString ON_DEMAND = QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)");
// A delivery kind that makes no media element: addresses are taken, nothing loads.
const QString NO_LOADING = QStringLiteral("NONE");

QString latin(const char* text) { return QString::fromLatin1(text); }

class VideoContainerMediatorTest : public flashproxy::test::ClockedStubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        platform::runtime::RunningDevice::setIsPhone(false);
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaStaticURL"), server.baseUrl() + QStringLiteral("/static"));
        session.insert(QStringLiteral("sessionSuffix"), 41.0);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        application = std::make_shared<AttendeeMainApplicationProxy>();
        application->setLocationPK(LIVE);
        facade->registerProxy(application);
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        facade->registerProxy(std::make_shared<flashproxy::lecture::LectureServiceProxy>());
        facade->registerProxy(std::make_shared<flashproxy::webcastimageholder::WebcastImageServiceProxy>());
        observe({Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, Names::WEBCAST_SEEK_NOTIFICATION, Names::HIDE_SLIDES,
                 Names::RETRY_MULTICAST, Names::UPDATE_MULTICAST_DATA, Names::ERROR_AFTER_MAX_RECONNECT_ATTEMPTS,
                 Names::MEDIA_PLAYER_CREATED, Names::UPDATE_WEBCAST_ELEMENTS_STATE, Names::STOP_VIDEO, Names::FULLSCREEN,
                 InfraControlNotificationNames::OPEN_ALERT_WINDOW, InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW,
                 InfraControlNotificationNames::STOP_INACTIVITY_TIMER, WebcastVideoNotificationNames::PLUGIN_LOADED});
        hear(Names::WEBCAST_SEEK_NOTIFICATION, heardSeeks);
        hear(Names::FULLSCREEN, heardFullScreens);
        hear(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, heardIndications);
        hear(Names::MEDIA_PLAYER_CREATED, heardPlayers);
    }
    void TearDown() override
    {
        if (mediator)
            facade->removeMediator(mediator->getMediatorName());
        mediator.reset();
        delete container.data();
        StubTest::TearDown();
    }

    static std::shared_ptr<flashproxy::event::ArchiveStateFDTO> archive(double start = 0)
    {
        auto state = std::make_shared<flashproxy::event::ArchiveStateFDTO>();
        state->mediaUrl = QStringLiteral("http://127.0.0.1/clip.mp4");
        state->cdnType = NO_LOADING;
        state->actualStartTime = start;
        state->actualEndTime = -1;
        return state;
    }
    static std::shared_ptr<flashproxy::event::LiveStateFDTO> live()
    {
        auto state = std::make_shared<flashproxy::event::LiveStateFDTO>();
        state->mediaUrl = QStringLiteral("rtmp://127.0.0.1/live/sample");
        state->cdnType = NO_LOADING;
        return state;
    }
    void setStates(std::shared_ptr<flashproxy::event::LiveStateFDTO> liveState,
                   std::shared_ptr<flashproxy::event::ArchiveStateFDTO> archiveState, bool withSlides = false)
    {
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        if (withSlides)
            lecture->slideshows << std::make_shared<flashproxy::slideshow::SlideshowFDTO>();
        model->setLectureInit(lecture);
        model->setLiveState(liveState);
        model->setArchiveState(archiveState);
    }
    void create()
    {
        container = new VideoContainer(&host);
        container->initialize();
        mediator = VideoContainerMediator::createUsingComponent(infra::EntityPK(LIVE), container);
    }
    player::OSMFPlayer* player() const { return static_cast<player::OSMFPlayer*>(container->player()); }
    void fromPlayer(const char* type, std::any body = {})
    {
        container->player()->events().dispatchEvent(latin(type), false, std::move(body));
    }
    int count(const QString& name) const { return int(notificationNames().count(name)); }
    // The messages of the alert windows on the screen.
    QStringList shownAlerts()
    {
        clock.runPending();
        platform::ui::Effect::finishAll();
        QStringList shown;
        for (auto* alert : host.findChildren<infra::AlertWindow*>())
            if (alert->isVisibleTo(&host))
                shown << alert->message();
        return shown;
    }
    // The popups open on the host, and the webcast's connection-error alert among them.
    void openAlertsOnTheHost()
    {
        host.resize(1000, 700);
        host.show();
        infra::PopupCommand::setPopupHost(&host);
        std::make_shared<infra::test::TestPopupCommand>()->registerCommands();
        facade->registerCommand(Names::ERROR_AFTER_MAX_RECONNECT_ATTEMPTS,
                                platform::mvc::CommandClass::of<KestrovaWebcastCommand>());
    }
    void closeAlertsOnTheHost()
    {
        facade->removeCommand(Names::ERROR_AFTER_MAX_RECONNECT_ATTEMPTS);
        infra::PopupCommand::setPopupHost(nullptr);
    }
    static inline const QString LOST = QStringLiteral("Error connecting to stream. Try refreshing the browser and if "
                                                      "problem persists, contact technical support.");
    // The seeks among the notifications recorded since they were last cleared.
    QList<double> seeks() const
    {
        return heardSeeks.mid(heardSeeks.size() - count(Names::WEBCAST_SEEK_NOTIFICATION));
    }

    QList<double> heardSeeks;
    QList<bool> heardFullScreens;
    QList<std::shared_ptr<ChangeDeliveryIndicationNotificationPayload>> heardIndications;
    QList<std::shared_ptr<MediaPlayerNotificationPayload>> heardPlayers;
    std::shared_ptr<AttendeeMainApplicationProxy> application;
    std::shared_ptr<KestrovaWebcastProxy> model;
    QWidget host;
    QPointer<VideoContainer> container;
    std::shared_ptr<VideoContainerMediator> mediator;
};

// On demand with slides whose first slide has not loaded: the address waits
// for it, plays on the first FIRST_SLIDE_LOADED and not again.
TEST_F(VideoContainerMediatorTest, OnDemandWithSlidesWaitsForTheFirstSlide)
{
    setStates(nullptr, archive(), true);
    create();
    EXPECT_EQ(count(WebcastVideoNotificationNames::PLUGIN_LOADED), 1);
    EXPECT_EQ(count(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY), 1);
    EXPECT_TRUE(player()->targetUrl().isEmpty());
    EXPECT_FALSE(player()->isLive());
    EXPECT_EQ(mediator->pendingSlideLoadMediaURL(), "http://127.0.0.1/clip.mp4");
    facade->sendNotification(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED);
    EXPECT_EQ(player()->targetUrl(), "http://127.0.0.1/clip.mp4");
    player()->setTargetUrl(QStringLiteral("http://127.0.0.1/other.mp4"));
    facade->sendNotification(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED);
    EXPECT_EQ(player()->targetUrl(), "http://127.0.0.1/other.mp4");
}

// Which address plays at the start, by the states the webcast has.
TEST_F(VideoContainerMediatorTest, StartChoosesTheAddressByState)
{
    auto multicast = live();
    multicast->p2pstate = std::make_shared<flashproxy::event::P2PStateFDTO>();
    multicast->p2pstate->serversURL = {QStringLiteral("rtmfp://127.0.0.1/multicast")};
    multicast->p2pstate->groupSec = QStringLiteral("G:0101");
    multicast->p2pstate->streamName = QStringLiteral("sample");
    auto external = archive();
    const struct {
        const char* name;
        std::shared_ptr<flashproxy::event::LiveStateFDTO> live;
        std::shared_ptr<flashproxy::event::ArchiveStateFDTO> archive;
        bool slidesOnly;
        QString expected;
    } cases[] = {
        {"on demand", nullptr, archive(), false, QStringLiteral("http://127.0.0.1/clip.mp4")},
        {"live", live(), nullptr, false, QStringLiteral("rtmp://127.0.0.1/live/sample")},
        {"live with peers: plain at the start", multicast, nullptr, false, QStringLiteral("rtmp://127.0.0.1/live/sample")},
        {"slides only", live(), nullptr, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setStates(c.live, c.archive);
        model->setSlidesOnlyWebcast(c.slidesOnly);
        create();
        EXPECT_EQ(player()->targetUrl(), c.expected);
        EXPECT_FALSE(player()->multicastInfo().has_value());
        EXPECT_EQ(count(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY), 1) << "the indication is hidden in every case";
        facade->removeMediator(mediator->getMediatorName());
        mediator.reset();
        delete container.data();
        notifications.clear();
    }
}

// The live stream joins its group only when the lifecycle asks.
TEST_F(VideoContainerMediatorTest, UpdateLiveStreamPlaysThroughMulticast)
{
    auto state = live();
    state->p2pstate = std::make_shared<flashproxy::event::P2PStateFDTO>();
    state->p2pstate->serversURL = {QStringLiteral("rtmfp://127.0.0.1/multicast")};
    state->p2pstate->groupSec = QStringLiteral("G:0101");
    state->p2pstate->streamName = QStringLiteral("sample");
    setStates(state, nullptr);
    create();
    facade->sendNotification(Names::UPDATE_LIVE_STREAM, true);
    ASSERT_TRUE(player()->multicastInfo().has_value());
    EXPECT_EQ(player()->multicastInfo()->groupSpec, "G:0101");
}

// Octoshape without fallback: the alert, the webcast unsupported, the slides
// hidden once ready; a later start does nothing.
TEST_F(VideoContainerMediatorTest, UnusableDeliveryEndsInTheNotSupportedAlert)
{
    auto state = live();
    state->octoshapeInfo = std::make_shared<flashproxy::event::OctoshapeInfoFDTO>();
    setStates(state, nullptr);
    create();
    EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), 1);
    EXPECT_FALSE(model->isWebcastSupported());
    EXPECT_EQ(count(Names::HIDE_SLIDES), 0);
    model->setSlideBridgeReady(true);
    clock.advance(50);
    QApplication::processEvents();
    EXPECT_TRUE(pump([&] { return count(Names::HIDE_SLIDES) == 1; }));
    notifications.clear();
    facade->sendNotification(Names::START_WEBCAST);
    EXPECT_TRUE(notifications.isEmpty());
}

// This client has no enterprise delivery client: its check counts as done
// and not installed, so a Kontiki webcast plays its ordinary address when it
// allows the fallback and ends in the not-supported alert at once when not,
// live or recorded; it never waits silently.
struct KontikiCase {
    bool live;
    bool fallback;
};

class KontikiDeliveryTest : public VideoContainerMediatorTest, public ::testing::WithParamInterface<KontikiCase> {};

TEST_P(KontikiDeliveryTest, FallsBackOrSaysItIsNotSupported)
{
    const KontikiCase c = GetParam();
    auto kontiki = std::make_shared<flashproxy::event::KontikiInfoFDTO>();
    kontiki->url = QStringLiteral("http://127.0.0.1/kontiki/stream");
    kontiki->allowCDNFallback = c.fallback;
    auto liveState = c.live ? live() : nullptr;
    auto archiveState = c.live ? nullptr : archive();
    if (liveState)
        liveState->kontikiInfo = kontiki;
    else
        archiveState->kontikiInfo = kontiki;
    setStates(liveState, archiveState);
    model->lectureInit()->kontikiEnable = true;
    create();
    EXPECT_FALSE(model->isKontiki());
    if (c.fallback) {
        EXPECT_EQ(player()->targetUrl(), c.live ? live()->mediaUrl : archive()->mediaUrl);
        EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), 0);
        EXPECT_TRUE(model->isWebcastSupported());
    } else {
        EXPECT_TRUE(player()->targetUrl().isEmpty());
        EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), 1);
        EXPECT_FALSE(model->isWebcastSupported());
    }
}

INSTANTIATE_TEST_SUITE_P(LiveOrRecorded, KontikiDeliveryTest,
                         ::testing::Values(KontikiCase{true, true}, KontikiCase{true, false}, KontikiCase{false, true},
                                           KontikiCase{false, false}));

// The trim seek runs once per stream, on its first "can seek", not on every
// change of the capability; a course activity resumes at its progress.
TEST_F(VideoContainerMediatorTest, ResumeOrTrimSeekRunsOncePerStream)
{
    setStates(nullptr, archive(60000));
    create();
    for (bool on : {true, false, true})
        fromPlayer(fw::CAN_SEEK_CHANGE, on);
    EXPECT_EQ(seeks(), QList<double>{60});

    notifications.clear();
    auto activity = std::make_shared<flashproxy::course::WebcastActivityFDTO>();
    activity->studentCourseActivityStateObj = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
    activity->studentCourseActivityStateObj->activityProgressRawData = 42000;
    activity->studentCourseActivityStateObj->studentActivityState = QStringLiteral("STARTED");
    model->setActivity(activity);
    facade->sendNotification(Names::START_WEBCAST);
    fromPlayer(fw::CAN_SEEK_CHANGE, false);
    fromPlayer(fw::CAN_SEEK_CHANGE, true);
    fromPlayer(fw::CAN_SEEK_CHANGE, true);
    EXPECT_EQ(seeks(), QList<double>{42}) << "a new stream seeks again, once";
}

// Play at time 0 of a trimmed recording seeks to the trimmed start first.
TEST_F(VideoContainerMediatorTest, PlayAtTheStartOfATrimmedRecordingSeeksFirst)
{
    setStates(nullptr, archive(60000));
    create();
    facade->sendNotification(ControlBarNotificationNames::PLAY_PAUSE_CLICK);
    EXPECT_EQ(seeks(), QList<double>{60});
    EXPECT_EQ(count(InfraControlNotificationNames::STOP_INACTIVITY_TIMER), 1);
    EXPECT_LT(notificationNames().indexOf(Names::WEBCAST_SEEK_NOTIFICATION),
              notificationNames().indexOf(InfraControlNotificationNames::STOP_INACTIVITY_TIMER));
}

// An audio picture is asked for once per new id; id 0 restores the defaults
// without a call.
TEST_F(VideoContainerMediatorTest, AudioImageIsFetchedOncePerId)
{
    setStates(live(), nullptr);
    create();
    facade->sendNotification(Names::SET_AUDIO_IMAGE, 3.0);
    facade->sendNotification(Names::SET_AUDIO_IMAGE, 3.0);
    ASSERT_TRUE(pump([&] { return container->phoneImageSource().endsWith(QLatin1String("mainhall1.jpg")); }));
    EXPECT_EQ(callsOf(QStringLiteral("getWebcastImage")), 1);
    EXPECT_EQ(container->microphoneImageSource(), container->phoneImageSource());
    facade->sendNotification(Names::SET_AUDIO_IMAGE, 0.0);
    EXPECT_EQ(container->phoneImageSource(), WebcastTemplateConstants::DEFAULT_PHONE_IMAGE);
    EXPECT_EQ(callsOf(QStringLiteral("getWebcastImage")), 1);
}

TEST_F(VideoContainerMediatorTest, AudioPanelsFollowTheMediaType)
{
    setStates(live(), nullptr);
    create();
    host.show();
    const struct {
        const char* type;
        bool microphone, phone;
    } cases[] = {{"AUDIO", true, false}, {"RES_PHONE", false, true}, {"PHONE", false, true}, {"VIDEO", false, false}};
    for (const auto& c : cases) {
        facade->sendNotification(Names::CHANGE_AUDIO_ALERTS_VISIBILITY, latin(c.type));
        EXPECT_EQ(container->microphoneAlert()->isVisible(), c.microphone) << c.type;
        EXPECT_EQ(container->phoneAlert()->isVisible(), c.phone) << c.type;
        EXPECT_EQ(player()->isVisible(), !c.microphone && !c.phone) << c.type;
    }
}

// Multi-bitrate live: the first error moves to the secondary address over
// HTTP; errors up to the 11th only count; from the 12th the "Streaming:"
// confirmation, one at a time, whose "Try Again" runs the recovery.
TEST_F(VideoContainerMediatorTest, MultiBitrateErrorsSwitchOnceThenAskToTryAgain)
{
    auto state = live();
    state->mbrSecMediaURL = QStringLiteral("http://127.0.0.1/secondary.m3u8");
    setStates(state, nullptr);
    auto meta = std::make_shared<flashproxy::event::MetaDataFDTO>();
    meta->webcastMultiBitrateEnabled = true;
    model->setMetaData(meta);
    QList<std::shared_ptr<infra::ConfirmationWindowNotificationPayload>> confirmations;
    hear(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, confirmations);
    create();
    fromPlayer(fw::MEDIA_ERROR, QStringLiteral("decode failed"));
    EXPECT_EQ(player()->targetUrl(), "http://127.0.0.1/secondary.m3u8");
    EXPECT_EQ(player()->cdnType(), "HTTP");
    for (int i = 2; i <= 11; ++i)
        fromPlayer(fw::MEDIA_ERROR, QStringLiteral("decode failed"));
    EXPECT_EQ(mediator->mbrErrorCount(), 11);
    EXPECT_EQ(count(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW), 0);
    fromPlayer(fw::MEDIA_ERROR, QStringLiteral("decode failed"));
    fromPlayer(fw::MEDIA_ERROR, QStringLiteral("decode failed"));
    EXPECT_EQ(mediator->mbrErrorCount(), 11) << "no more counting";
    ASSERT_EQ(count(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW), 1) << "one confirmation at a time";
    const auto confirmation = confirmations.last();
    EXPECT_EQ(confirmation->viewData.title, "Streaming:");
    EXPECT_EQ(confirmation->viewData.description, "Unable to connect to the stream.");
    EXPECT_EQ(confirmation->viewData.confirmBtnText, "Try Again");

    const auto& forward = confirmation->forwardNotification;
    facade->sendNotification(forward.getName(), forward.getBody());
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("initLecture")) == 1; })) << "Try Again reruns the recovery";
    fromPlayer(fw::MEDIA_ERROR, QStringLiteral("decode failed"));
    EXPECT_EQ(count(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW), 2) << "a closed one may open again";
    confirmation->denyFunctionHandler();
}

// On demand without multi-bitrate a media error changes nothing.
TEST_F(VideoContainerMediatorTest, OnDemandMediaErrorOnlyReports)
{
    setStates(nullptr, archive());
    create();
    const QString before = player()->targetUrl();
    notifications.clear();
    fromPlayer(fw::MEDIA_ERROR, QStringLiteral("decode failed"));
    EXPECT_EQ(player()->targetUrl(), before);
    EXPECT_TRUE(notifications.isEmpty());
}

// Spent reconnections: the lecture record comes again from the server and
// the renewed live state plays, through its group when it has one.
TEST_F(VideoContainerMediatorTest, RecoveryReloadsTheLectureAndPlaysTheRenewedLiveState)
{
    setStates(live(), nullptr);
    create();
    player()->setTargetUrl(QStringLiteral("rtmp://127.0.0.1/live/stale"));
    fromPlayer(VideoEvents::UNRECOVERABLE_ERROR);
    ASSERT_TRUE(pump([&] { return count(Names::UPDATE_WEBCAST_ELEMENTS_STATE) == 1; }));
    EXPECT_EQ(callsOf(QStringLiteral("initLecture")), 1);
    const auto messages = server.messages();
    const auto call = std::find_if(messages.begin(), messages.end(),
                                   [](const auto& m) { return m.operation == QLatin1String("initLecture"); });
    ASSERT_NE(call, messages.end());
    EXPECT_EQ(call->arguments.value(0).toString(), LIVE);
    ASSERT_TRUE(model->liveState());
    EXPECT_EQ(player()->targetUrl(), model->liveState()->mediaUrl);
}

TEST_F(VideoContainerMediatorTest, PlayerReconnectionLimitAndGroupRefusalAreAnnounced)
{
    setStates(live(), nullptr);
    create();
    fromPlayer(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS);
    player::MulticastBroadcastingEvent refused(latin(player::MulticastBroadcastingEvent::P2P_REJECTED));
    player()->dispatchEvent(refused);
    EXPECT_EQ(count(Names::ERROR_AFTER_MAX_RECONNECT_ATTEMPTS), 1);
    EXPECT_EQ(count(Names::RETRY_MULTICAST), 1);
}

// The connection-error alert that giving up on the stream raised goes once
// the stream plays again; another state, or another alert, stays.
TEST_F(VideoContainerMediatorTest, ConnectionErrorAlertGoesWhenTheStreamPlaysAgain)
{
    openAlertsOnTheHost();
    setStates(live(), nullptr);
    create();
    const QString lost = LOST;
    const QString other = QStringLiteral("Another alert");

    // Playing with no alert open closes nothing.
    fromPlayer(fw::MEDIA_PLAYER_STATE_CHANGE, QStringLiteral("playing"));
    EXPECT_TRUE(shownAlerts().isEmpty());

    facade->sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                             std::make_shared<infra::AlertWindowNotificationPayload>(other));
    fromPlayer(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS);
    // A second give-up while the alert is open adds none.
    fromPlayer(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS);
    EXPECT_EQ(shownAlerts(), (QStringList{other, lost}));
    fromPlayer(fw::MEDIA_PLAYER_STATE_CHANGE, QStringLiteral("buffering"));
    EXPECT_EQ(shownAlerts(), (QStringList{other, lost})) << "still waiting for the stream";
    fromPlayer(fw::MEDIA_PLAYER_STATE_CHANGE, QStringLiteral("playing"));
    EXPECT_EQ(shownAlerts(), QStringList{other});

    // Given up again later: the alert comes back.
    fromPlayer(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS);
    EXPECT_EQ(shownAlerts(), (QStringList{other, lost}));
    closeAlertsOnTheHost();
}

// A live stream whose server stays away past the player's attempts: the
// connection-error alert opens and the stream is still tried, at the slower
// pace. Back on the same port, it plays again in the same location, within
// 30 s of its return, and the alert goes once its pictures move.
TEST_F(VideoContainerMediatorTest, ALiveStreamBackAfterTheAlertPlaysAgainAndTheAlertGoes)
{
    namespace mt = platform::media::test;
    using player::OSMFPlayer;
    platform::rtmp::test::NginxPeer nginx;
    const auto publish = [&] {
        return nginx.startPublisher(QStringLiteral("sample"), platform::rtmp::test::NginxPeer::Delay::Low);
    };
    if (!nginx.start() || !publish())
        GTEST_SKIP() << qPrintable(nginx.error());
    // The sample's live webcast streams from this nginx, also when the lecture is asked again.
    server.setRtmpBase(QStringLiteral("rtmp://127.0.0.1:%1").arg(nginx.port()));
    QString error;
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
    openAlertsOnTheHost();
    auto state = live();
    state->mediaUrl = nginx.url(QStringLiteral("live")) + QStringLiteral("/_definst_/sample");
    state->cdnType = QStringLiteral("DIRECT");
    setStates(state, nullptr);
    container = new VideoContainer(&host);
    container->initialize();
    auto* media = container->mediaPlayer();
    media->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    auto* sink = new platform::media::RecordingSink(*media, {mt::kProbeX, mt::kProbeY});
    mediator = VideoContainerMediator::createUsingComponent(infra::EntityPK(LIVE), container);
    using platform::media::MediaPlayerState;
    const auto opened = [&] {
        const MediaPlayerState s = media->state();
        return s == MediaPlayerState::Loading || s == MediaPlayerState::Buffering || s == MediaPlayerState::Playing;
    };
    ASSERT_TRUE(vx::test::spinUntil(opened, &clock));
    ASSERT_TRUE(mt::playUntil(clock, *media, [&] { return sink->frames.size() >= 10; }));
    const QString name = mediator->getMediatorName();

    nginx.stopServer();
    const qint64 goneAt = clock.currentTimeMs();
    // Every attempt is refused, 3000 ms apart, until the alert opens.
    for (int ticks = 0; !shownAlerts().contains(LOST); ++ticks) {
        ASSERT_LT(ticks, 4 * OSMFPlayer::MAX_RECONNECTION_ATTEMPTS);
        ASSERT_TRUE(pump([&] { return player()->reconnectScheduled() || shownAlerts().contains(LOST); }));
        if (!shownAlerts().contains(LOST))
            clock.advance(OSMFPlayer::RECONNECTION_TIMER);
    }
    EXPECT_GE(clock.currentTimeMs() - goneAt, OSMFPlayer::MAX_RECONNECTION_ATTEMPTS * OSMFPlayer::RECONNECTION_TIMER);
    ASSERT_TRUE(player()->reconnectScheduled()) << "the stream is still tried after the alert";
    // Gone 105 s and more: the slower attempts are refused too, the alert stays.
    while (clock.currentTimeMs() - goneAt < 105'000) {
        clock.advance(OSMFPlayer::SLOW_RECONNECTION_TIMER);
        ASSERT_TRUE(pump([&] { return player()->reconnectScheduled(); }));
    }
    EXPECT_EQ(shownAlerts(), QStringList{LOST});

    ASSERT_TRUE(nginx.restart()) << qPrintable(nginx.error());
    ASSERT_TRUE(publish()) << qPrintable(nginx.error());
    const qint64 backAt = clock.currentTimeMs();
    const qsizetype before = sink->frames.size();
    const auto moving = [&] { return sink->frames.size() >= before + 10; };
    while (!moving()) {
        ASSERT_LE(clock.currentTimeMs() - backAt, 30'000) << "it plays again within 30 s of its return";
        if (player()->reconnectScheduled()) {
            clock.advance(100);
            continue;
        }
        // An attempt under way fails, and the next is scheduled, or its stream opens and plays.
        ASSERT_TRUE(vx::test::spinUntil([&] { return player()->reconnectScheduled() || opened(); }, &clock));
        if (!player()->reconnectScheduled()) {
            ASSERT_TRUE(mt::playUntil(clock, *media, moving));
        }
    }
    EXPECT_TRUE(shownAlerts().isEmpty());
    EXPECT_TRUE(facade->hasMediator(name)) << "played again in the same location";
    EXPECT_FALSE(player()->reconnectingSlowly());
    closeAlertsOnTheHost();
}

// An on-demand recording whose transfer stalls halfway, its connection kept
// open and silent, and stalls again on every resume: once the player gives
// up, the connection-error alert opens, the lecture is asked again and the
// recording goes on from where the attendee was, not from its start; the
// alert stays until the attendee closes it.
TEST_F(VideoContainerMediatorTest, ARecordingThatStalledGoesOnFromThePlaceAndItsAlertStays)
{
    namespace mt = platform::media::test;
    using platform::media::MediaPlayerState;
    using player::OSMFPlayer;
    const QString clip = QStringLiteral("webcast-ondemand.mp4");
    ASSERT_FALSE(mt::makeClip(clip, {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"}).isEmpty());
    mt::FileServer files(mt::clipDirectory());
    files.cutName = clip;
    files.cutAt = QFile(QDir(mt::clipDirectory()).filePath(clip)).size() / 2;
    files.cuts = 1;
    files.cutsHeld = true;
    files.resumesStall = true;
    QTemporaryDir event;
    const QString address = files.url(clip).toString();
    ASSERT_TRUE(test::copyEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), event.path()));
    ASSERT_TRUE(test::serveRecordingFrom(event.path(), address));
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << qPrintable(error);
    application->setLocationPK(ON_DEMAND);
    auto answer = std::make_shared<test::LectureAnswer>();
    facade->retrieveProxyAs<flashproxy::lecture::LectureServiceInterface>(InfraModelProxiesNames::LECTURE_PROXY)
        ->initLecture(answer, ON_DEMAND);
    ASSERT_TRUE(pump([&] { return answer->lecture != nullptr; }));
    model->setLectureInit(answer->lecture);
    ASSERT_TRUE(model->archiveState());
    model->setSlideBridgeReady(true);
    openAlertsOnTheHost();
    container = new VideoContainer(&host);
    container->initialize();
    auto* media = container->mediaPlayer();
    media->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    auto* sink = new platform::media::RecordingSink(*media, {mt::kProbeX, mt::kProbeY});
    mediator = VideoContainerMediator::createUsingComponent(infra::EntityPK(ON_DEMAND), container);
    ASSERT_EQ(player()->targetUrl(), address);

    // What came before the stall plays; then the picture waits, on time alone
    // once the bytes before the stall are in, until the player counts the
    // silent transfer as broken.
    ASSERT_TRUE(mt::playUntil(clock, *media, [&] { return media->currentTime() >= 0.4; }));
    const auto stalled = [&] { return media->bytesReceived() >= files.cutAt; };
    ASSERT_TRUE(mt::playUntil(clock, *media, [&] { return player()->reconnectScheduled(); }, 60'000, stalled));
    ASSERT_GE(media->currentTime(), 0.4) << "stalled mid-way";
    // The attendee's place: what came before the stall may still play meanwhile.
    double place = media->currentTime();
    // The player resumes the transfer, which stalls again, until it gives up.
    for (qint64 waited = 0; !shownAlerts().contains(LOST); waited += 100) {
        ASSERT_LT(waited, 4 * OSMFPlayer::MAX_RECONNECTION_ATTEMPTS * OSMFPlayer::RECONNECTION_TIMER);
        place = std::max(place, media->currentTime());
        const bool scheduled = player()->reconnectScheduled();
        const int requests = files.requests;
        clock.advance(100);
        if (scheduled && !player()->reconnectScheduled()) {
            ASSERT_TRUE(vx::test::spinUntil([&] { return files.requests > requests; }, &clock));
        }
    }
    ASSERT_TRUE(player()->reconnectingSlowly());
    // The lecture asked again answers before the player's slower attempt
    // is due: the recovery's kill drops that attempt.
    ASSERT_TRUE(vx::test::spinUntil([&] { return !player()->reconnectScheduled(); }));
    EXPECT_EQ(callsOf(QStringLiteral("initLecture")), 2) << "the recovery asks for the lecture again";

    // The stall is over for the renewed stream, which asks for the recording
    // from its start: it goes on from the place.
    const qsizetype before = sink->frames.size();
    ASSERT_TRUE(mt::playUntil(clock, *media, [&] { return sink->frames.size() >= before + 10; }));
    const auto renewed = sink->frames.mid(before);
    EXPECT_GE(renewed.front().ptsMs, qint64(place * 1000) - 40) << "the first picture after the recovery";
    EXPECT_GE(media->currentTime(), place);
    EXPECT_EQ(shownAlerts(), QStringList{LOST}) << "the alert stays until the attendee closes it";
    closeAlertsOnTheHost();
}

// The P2P flag shows and hides the indication; the delivery type stays.
TEST_F(VideoContainerMediatorTest, PeerIndicationFollowsTheStream)
{
    setStates(live(), nullptr);
    create();
    notifications.clear();
    for (bool on : {true, false}) {
        P2PEvent e(P2PEvent::IS_P2P_EVENT, on);
        container->dispatchEvent(e);
        ASSERT_EQ(notificationNames().last(), Names::CHANGE_DELIVERY_INDICATION_VISIBILITY.name());
        const auto payload = heardIndications.last();
        EXPECT_EQ(payload->visible, on);
        EXPECT_EQ(payload->type, WebcastTemplateConstants::P2P);
        EXPECT_EQ(model->isP2P(), on);
        EXPECT_EQ(model->deliveryType(), WebcastTemplateConstants::P2P);
    }
}

// Each statistics report goes to the group's media server as one
// "sendMulticastData" carrying the session suffix, and into the model.
TEST_F(VideoContainerMediatorTest, MulticastStatisticsGoToTheMediaServer)
{
    setStates(live(), nullptr);
    create();
    platform::rtmp::test::ScriptedServer rtmp;
    ASSERT_NE(rtmp.listen(), 0);
    platform::rtmp::NetConnection connection;
    connection.connect(rtmp.url());
    ASSERT_TRUE(vx::test::spinUntil([&] { return connection.connected(); }));
    auto data = std::make_shared<platform::amf::Object>();
    data->dynamic = true;
    data->setMember(QStringLiteral("estimatedMemberCount"), platform::amf::Value(QStringLiteral("3")));
    player::MulticastBroadcastingEvent collected(latin(player::MulticastBroadcastingEvent::DATA_COLLECTED), false, data,
                                                 &connection);
    player()->dispatchEvent(collected);
    EXPECT_EQ(count(Names::UPDATE_MULTICAST_DATA), 1);
    EXPECT_TRUE(model->multicastData().object());
    ASSERT_TRUE(vx::test::spinUntil([&] { return rtmp.peer() && rtmp.peer()->find(QStringLiteral("sendMulticastData")); }));
    const auto* heard = rtmp.peer()->find(QStringLiteral("sendMulticastData"));
    ASSERT_EQ(heard->command.args.size(), 1);
    const auto object = heard->command.args.value(0).object();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->member(QStringLiteral("sessionSuffix")).toDouble(), 41);
    EXPECT_EQ(object->member(QStringLiteral("estimatedMemberCount")).toString(), "3");
}

// A pushed peer state plays the live stream through its group; without a
// live state it changes nothing.
TEST_F(VideoContainerMediatorTest, PushedPeerStatePlaysThroughTheGroup)
{
    setStates(nullptr, archive());
    create();
    auto p2p = std::make_shared<flashproxy::event::P2PStateFDTO>();
    p2p->serversURL = {QStringLiteral("rtmfp://127.0.0.1/multicast")};
    p2p->groupSec = QStringLiteral("G:0202");
    mediator->handleP2PStateChangedMessage(nullptr, p2p);
    EXPECT_FALSE(player()->multicastInfo().has_value());
    model->setArchiveState(nullptr);
    model->setLiveState(live());
    mediator->handleP2PStateChangedMessage(nullptr, p2p);
    ASSERT_TRUE(player()->multicastInfo().has_value());
    EXPECT_EQ(model->liveState()->p2pstate, p2p);
}

// Removal stops the player for good and lets go of the container's events.
TEST_F(VideoContainerMediatorTest, RemovalKillsTheStreamAndUnsubscribes)
{
    setStates(nullptr, archive());
    create();
    facade->removeMediator(mediator->getMediatorName());
    notifications.clear();
    fromPlayer(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS);
    EXPECT_TRUE(notifications.isEmpty());
    EXPECT_TRUE(player()->targetUrl().isEmpty() || !player()->playing());
    mediator.reset();
}

// The report proxy's side: the items handed over and the flushes asked for.
class RecordingReport : public platform::mvc::Proxy, public WebcastReportProxyI {
    VX_QUALIFIED_CLASS("test.RecordingReport")
public:
    struct Item {
        QString text;
        QString type;
        bool now = false;
        bool operator==(const Item&) const = default;
    };
    RecordingReport() : Proxy(InfraModelProxiesNames::WEBCAST_REPORT_PROXY) {}
    void createLoggingObject(const QString& text, const QString& type, player::PlayerI*, platform::rtmp::NetStream*,
                             bool now) override
    {
        items.append({text, type, now});
    }
    void sendMessageToServer() override { ++flushes; }

    QList<Item> items;
    int flushes = 0;
};

void PrintTo(const RecordingReport::Item& item, std::ostream* out)
{
    *out << qPrintable(item.text) << " (" << qPrintable(item.type) << (item.now ? ", now)" : ")");
}

// Net statuses go out at once when the buffer ran empty, something closed or
// the level is above plain status; player states wait for the next batch; a
// media error goes at once; a disconnection flushes what is pending.
TEST_F(VideoContainerMediatorTest, ReportItemsGoAtOnceOnlyWhenTheyTellOfAProblem)
{
    auto report = std::make_shared<RecordingReport>();
    facade->registerProxy(report);
    setStates(live(), nullptr);
    create();
    report->items.clear();
    const QString net = WebcastReportConstants::LOGGING_EVENT_TYPE_NET;
    const struct {
        const char* level;
        const char* code;
        bool now;
    } statuses[] = {
        {"status", "NetStream.Play.Start", false},       {"status", "NetStream.Buffer.Full", false},
        {"status", "NetStream.Buffer.Empty", true},      {"status", "NetConnection.Connect.Closed", true},
        {"error", "NetStream.Play.StreamNotFound", true}, {"warning", "NetStream.Play.InsufficientBW", true},
    };
    QList<RecordingReport::Item> expected;
    for (const auto& s : statuses) {
        fromPlayer(fw::NET_STATUS, platform::rtmp::NetStatusEvent::make(latin(s.level), latin(s.code)));
        expected.append({latin(s.code), net, s.now});
    }
    fromPlayer(fw::MEDIA_PLAYER_STATE_CHANGE, QStringLiteral("playing"));
    expected.append({QStringLiteral("playing"), WebcastReportConstants::LOGGING_EVENT_TYPE_PLAYER, false});
    fromPlayer(fw::MEDIA_ERROR, QStringLiteral("decode failed"));
    expected.append({QStringLiteral("MediaError decode failed"), net, true});
    EXPECT_EQ(report->items, expected);

    EXPECT_EQ(report->flushes, 0);
    facade->sendNotification(InfraControlNotificationNames::DISCONNECT);
    EXPECT_EQ(report->flushes, 1);
}

// The end of the media leaves full screen and restarts the inactivity timer;
// a recording also stops, and a course activity still under way with
// attestation polls is told it is not completed.
struct CompletionCase {
    const char* name;
    bool recording;
    const char* activityState;  // none: no course activity
    bool attestationPolls;
    bool stops;
    bool notCompleted;
};

class CompletionTest : public VideoContainerMediatorTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, LeavesFullScreenAndEndsARecording)
{
    const CompletionCase c = GetParam();
    setStates(c.recording ? nullptr : live(), c.recording ? archive() : nullptr);
    model->lectureInit()->hasAttestationPolls = c.attestationPolls;
    if (c.activityState) {
        auto activity = std::make_shared<flashproxy::course::WebcastActivityFDTO>();
        activity->studentCourseActivityStateObj = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
        activity->studentCourseActivityStateObj->studentActivityState = latin(c.activityState);
        model->setActivity(activity);
    }
    create();
    observe({InfraControlNotificationNames::START_INACTIVITY_TIMER, Names::WEBCAST_ACTIVITY_NOT_COMPLETED});
    notifications.clear();
    fromPlayer(fw::COMPLETE);
    ASSERT_EQ(count(Names::FULLSCREEN), 1);
    EXPECT_FALSE(heardFullScreens.last());
    EXPECT_EQ(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
    EXPECT_EQ(count(Names::STOP_VIDEO), c.stops ? 1 : 0);
    EXPECT_EQ(count(Names::WEBCAST_ACTIVITY_NOT_COMPLETED), c.notCompleted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ByWebcast, CompletionTest,
    ::testing::Values(CompletionCase{"live", false, "STARTED", true, false, false},
                      CompletionCase{"recording", true, nullptr, true, true, false},
                      CompletionCase{"activityUnderWay", true, "STARTED", true, true, true},
                      CompletionCase{"activityWithoutPolls", true, "STARTED", false, true, false},
                      CompletionCase{"activityPassed", true, "PASS", true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The enterprise client's trimmed recording seeks to its start once, at the
// first time update the container passes on; other deliveries do not.
class FirstTimeUpdateTest : public VideoContainerMediatorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstTimeUpdateTest, OnlyAKontikiRecordingSeeksAndOnlyOnce)
{
    const bool kontiki = GetParam();
    setStates(nullptr, archive(60000));
    create();
    model->setIsKontiki(kontiki);
    notifications.clear();
    for (int i = 0; i < 4; ++i)
        fromPlayer(fw::CURRENT_TIME_CHANGE, 1.0 * i);
    EXPECT_EQ(seeks(), kontiki ? QList<double>{0.001} : QList<double>{});
}

INSTANTIATE_TEST_SUITE_P(ByDelivery, FirstTimeUpdateTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "kontiki" : "plain"); });

// A recording's stream announces its media player once, with the trimmed
// bounds; every stream asks for the video's visibility again.
TEST_F(VideoContainerMediatorTest, StreamCreatedAnnouncesARecordingsPlayerOnce)
{
    setStates(nullptr, archive(60000));
    create();
    observe({Names::CALCULATE_VIDEO_VISIBILITY});
    notifications.clear();
    fromPlayer(VideoEvents::STREAM_CREATED);
    fromPlayer(VideoEvents::STREAM_CREATED);
    EXPECT_TRUE(model->isStreamCreated());
    EXPECT_EQ(count(Names::CALCULATE_VIDEO_VISIBILITY), 2);
    ASSERT_EQ(count(Names::MEDIA_PLAYER_CREATED), 1);
    const auto payload = heardPlayers.last();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload, model->mediaPlayerPayload());
    EXPECT_EQ(payload->actualStartTime, 60000);
}

} // namespace
} // namespace vx::attendee::webcast
