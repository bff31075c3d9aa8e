// The webcast core against the sample server on the virtual clock: entering
// and leaving webcast locations, the pushed states and cue points they hear.
#include "attendee/webcast/bootstrap/WebcastLoopbackTestSupport.h"
#include "testsupport/SpinUntil.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastCommand.h"
#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"
#include "attendee/webcast/bootstrap/WebcastModule.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/InternalWebcastStateConstants.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "platform/mvc/Mediator.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinkRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/student/impl/StudentServiceProxy.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;

const QString QUEUE = QStringLiteral("queue-webcast");
const QString LIVE = QStringLiteral("LIVE_WEBCAST(1,5,345)");
const QString SLIDES_ONLY = QStringLiteral("LIVE_WEBCAST(1,8,347)");
const QString NOT_STARTED = QStringLiteral("LIVE_WEBCAST(1,9,348)");
const QString HALL = QStringLiteral("LOC_MAIN_HALL_1");

// A slides loader whose decks fail, or that never answers.
class FailingSlidesLoader : public infra::BaseProxy, public WebcastSlidesServiceInterface {
    VX_QUALIFIED_CLASS("com.kestrova.test.FailingSlidesLoader")
public:
    explicit FailingSlidesLoader(bool answers) : BaseProxy(InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY), _answers(answers) {}
    void loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                     const QList<std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>>&) override
    {
        ++calls;
        if (_answers) handler->errorLoadingSlides();
    }
    int calls = 0;

private:
    bool _answers;
};

// Stands in for the mediator of a feature built beside the core.
class StandInMediator : public platform::mvc::Mediator {
    VX_QUALIFIED_CLASS("test.StandInMediator")
public:
    using Mediator::Mediator;
};

class WebcastCoreLoopback : public test::WebcastLoopbackTest {
protected:
    WebcastCoreLoopback() : WebcastLoopbackTest(QUEUE) {}
    void SetUp() override
    {
        WebcastLoopbackTest::SetUp();
        if (HasFatalFailure()) return;
        main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        main->setLocationPK(HALL);

        // The slides and the control bar stand in for themselves as they do
        // when they start: their makers registered in the facade.
        for (const QString& name : {KestrovaWebcastMediatorNames::SLIDES_MEDIATOR, KestrovaWebcastMediatorNames::CONTROLS_BAR_MEDIATOR})
            facade->registerProvider(name, WebcastViewFactories::MediatorFactory(
                                               [this, name](const infra::EntityPK& key, KestrovaWebcastMainI& view) {
                                                   created << name;
                                                   return standIn(name, key, view.component());
                                               }));
        facade->registerObserver(AttendeeNotificationNames::LOCATION_CHANGED, this,
                                 [this](const auto&) { created << QStringLiteral("lifecycle"); });
        facade->registerObserver(InfraControlNotificationNames::CHANGE_POLLING_INTERVAL, this,
                                 [this](double interval) { intervals << interval; });
        observe({InfraControlNotificationNames::STOP_INACTIVITY_TIMER, Names::SET_INITIAL_TEMPLATE, Names::START_WEBCAST,
                 Names::SET_PRE_POST_TEMPLATE, Names::STOP_VIDEO, WebcastPeerNames::LOAD_SLIDE,
                 WebcastPeerNames::SHOW_RESULTS, AttendeeNotificationNames::CHANGE_LOCATION,
                 InfraControlNotificationNames::OPEN_BROWSER_LINK, InfraControlNotificationNames::START_INACTIVITY_TIMER});
    }
    void TearDown() override
    {
        leave();
        WebcastLoopbackTest::TearDown();
    }

    // Moves into the location as the navigation does: the pending location is
    // set, the module goes on stage and starts the core.
    void enter(const QString& key, const QString& type = QStringLiteral("LIVE_WEBCAST"), double node = 5)
    {
        const auto location = std::make_shared<infra::ChangeLocationPayload>(key, type, node);
        main->setPendingChangeLocation(location);
        module = new WebcastModule(&host);
        module->setLocation(location);
        module->initialize();
    }
    bool entered(const QString& key)
    {
        return pump([&] { return facade->hasMediator(KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + key); });
    }
    void leave()
    {
        if (!module) return;
        module->setParent(nullptr);
        delete module.data();
    }
    QStringList operations() const
    {
        QStringList ops;
        for (const auto& m : server.messages())
            if (!m.operation.isEmpty()) ops << m.operation;
        return ops;
    }
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const
    {
        return facade->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    }
    int count(const QString& name) const { return int(notificationNames().count(name)); }
    // A mediator registered under the name and key, hearing nothing.
    std::shared_ptr<platform::mvc::Mediator> standIn(const QString& name, const infra::EntityPK& key, QObject* view)
    {
        auto mediator = std::make_shared<StandInMediator>(name + key.toString(), view);
        facade->registerMediator(mediator);
        return mediator;
    }

    std::shared_ptr<AttendeeMainApplicationProxy> main;
    QWidget host;
    QPointer<WebcastModule> module;
    QStringList created;
    QList<double> intervals;
};

// A live webcast: the location call, then the files, then the mediators in
// their order, the lifecycle last; it starts playing at once.
TEST_F(WebcastCoreLoopback, EnteringALiveWebcast)
{
    enter(LIVE);
    ASSERT_TRUE(entered(LIVE));
    EXPECT_EQ(operations(), (QStringList{"goToLiveWebcast", "getFiles"}));
    EXPECT_EQ(created, (QStringList{KestrovaWebcastMediatorNames::SLIDES_MEDIATOR,
                                    KestrovaWebcastMediatorNames::CONTROLS_BAR_MEDIATOR, "lifecycle"}));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::WEBCAST_CUE_POINTS_PROXY));
    EXPECT_EQ(model()->currentInternalState(), InternalWebcastStateConstants::LIVE);
    EXPECT_EQ(model()->files().size(), 1);
    const QStringList names = notificationNames();
    const auto at = names.indexOf(InfraControlNotificationNames::STOP_INACTIVITY_TIMER);
    ASSERT_GE(at, 0);
    EXPECT_EQ(names.mid(at, 3), (QStringList{InfraControlNotificationNames::STOP_INACTIVITY_TIMER,
                                             Names::SET_INITIAL_TEMPLATE, Names::START_WEBCAST}));
    EXPECT_EQ(count(Names::START_WEBCAST), 1);
    EXPECT_EQ(intervals, QList<double>{8000});
}

// The webcast a module was made for is the one the chain enters and keys
// its mediators by, whatever the main proxy holds as pending meanwhile: here
// the slides-only webcast.
TEST_F(WebcastCoreLoopback, TheChainEntersTheWebcastItsModuleWasMadeFor)
{
    main->setPendingChangeLocation(
        std::make_shared<infra::ChangeLocationPayload>(SLIDES_ONLY, QStringLiteral("LIVE_WEBCAST"), 8));
    module = new WebcastModule(&host);
    module->setLocation(std::make_shared<infra::ChangeLocationPayload>(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    module->initialize();
    ASSERT_TRUE(entered(LIVE));
    EXPECT_FALSE(facade->hasMediator(KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + SLIDES_ONLY));
    EXPECT_TRUE(facade->hasMediator(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR + LIVE));
    EXPECT_EQ(intervals, QList<double>{8000}) << "the live webcast's polling, not the slides-only one's";
}

// The polling interval: 2000 for a slides-only webcast, 8000 for any other,
// and 8000 again on leaving, with the location's mediators and models gone.
TEST_F(WebcastCoreLoopback, PollingIntervalFollowsTheWebcastAndIsRestoredOnLeaving)
{
    enter(SLIDES_ONLY, QStringLiteral("LIVE_WEBCAST"), 8);
    ASSERT_TRUE(entered(SLIDES_ONLY));
    EXPECT_EQ(intervals, QList<double>{2000});
    leave();
    EXPECT_EQ(intervals, (QList<double>{2000, 8000}));
    EXPECT_FALSE(facade->hasMediator(KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + SLIDES_ONLY));
    EXPECT_FALSE(facade->hasMediator(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR + SLIDES_ONLY));
    EXPECT_FALSE(facade->hasProxy(InfraModelProxiesNames::WEBCAST_PROXY));
    EXPECT_FALSE(facade->hasProxy(InfraModelProxiesNames::WEBCAST_CUE_POINTS_PROXY));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::LOCATION_PROXY)) << "the stubs stay";
    EXPECT_EQ(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
    for (const QString& name : KestrovaWebcastCommand::runtimeNotifications()) EXPECT_FALSE(facade->hasCommand(name));
    EXPECT_FALSE(facade->hasCommand(Names::START_UP));

    enter(LIVE);
    ASSERT_TRUE(entered(LIVE)) << "the next webcast binds the names again";
    EXPECT_EQ(intervals.last(), 8000);
}

// Leaving while the location call is out: the late answer registers nothing.
TEST_F(WebcastCoreLoopback, AnswersAfterLeavingAreDropped)
{
    server.setHold(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToLiveWebcast"), true);
    enter(LIVE);
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1; }));
    leave();
    server.releaseHeld();
    ASSERT_TRUE(pump([&] { return platform::remoting::test::networkIdle() && server.openExchanges() == 0; }));
    clock.advance(100);
    EXPECT_EQ(operations(), QStringList{"goToLiveWebcast"});
    EXPECT_FALSE(facade->hasMediator(KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + LIVE));
    EXPECT_FALSE(facade->hasProxy(InfraModelProxiesNames::WEBCAST_PROXY));
    EXPECT_TRUE(created.isEmpty());
}

// A slides loader that fails, or never answers, does not keep the webcast away.
TEST_F(WebcastCoreLoopback, AFailingDeckIsSkippedAndTheWebcastAppears)
{
    for (const bool answers : {true, false}) {
        auto loader = std::make_shared<FailingSlidesLoader>(answers);
        facade->registerProxy(loader);
        enter(LIVE);
        ASSERT_TRUE(pump([&] { return loader->calls == 1; }));
        if (!answers) clock.advance(KestrovaWebcastCommand::SLIDES_LOADING_TIMEOUT_MS);
        ASSERT_TRUE(entered(LIVE)) << answers;
        leave();
        facade->removeProxy(InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY);
    }
}

// A slides-only webcast hears its cue points from the broadcast service: a
// slide reaches the slides pane, a poll result and a web link are fetched
// and followed (a page to the browser, a location to the venue).
TEST_F(WebcastCoreLoopback, PushedCuePointsOfASlidesOnlyWebcast)
{
    switchQueueOn();
    enter(SLIDES_ONLY, QStringLiteral("LIVE_WEBCAST"), 8);
    ASSERT_TRUE(entered(SLIDES_ONLY));
    notifications.clear();
    QList<std::shared_ptr<SlideLoadRequest>> slides;
    hear(WebcastPeerNames::LOAD_SLIDE, slides);
    QStringList links;
    hear(InfraControlNotificationNames::OPEN_BROWSER_LINK, links);
    QList<std::shared_ptr<infra::ChangeLocationPayload>> moves;
    facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, &moves,
                             [&moves](const std::shared_ptr<infra::ChangeLocationPayload>& move) { moves << move; });

    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlySlideCuePoint")), 1);
    ASSERT_TRUE(pump([&] { return count(WebcastPeerNames::LOAD_SLIDE) == 1; }));
    const auto request = *slides.last();
    EXPECT_EQ(request.deckID, "51");
    EXPECT_EQ(request.slideID, "1");
    EXPECT_EQ(request.step, 0);

    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyPollCuePoint")), 1);
    ASSERT_TRUE(pump([&] { return count(WebcastPeerNames::SHOW_RESULTS) == 1; }));
    EXPECT_EQ(server.messages().last().operation, "getPoll");
    EXPECT_EQ(server.messages().last().arguments.value(0).toDouble(), 31);

    // The sample's own link is a page, opened in the browser.
    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyWebLinkCuePoint")), 1);
    ASSERT_TRUE(pump([&] { return count(InfraControlNotificationNames::OPEN_BROWSER_LINK) == 1; }));
    EXPECT_TRUE(links.last().endsWith(QLatin1String("/static/webcasts/further-reading.html"))) << qPrintable(links.last());

    auto link = std::make_shared<flashproxy::weblinks::RuntimeWebLinkFDTO>();
    link->url = std::make_shared<flashproxy::LinkFDTO>();
    link->url->linkType = QStringLiteral("LOCATION");
    link->url->locationPK = QStringLiteral("BOOTH(1,3,200)");
    link->url->locationType = QStringLiteral("BOOTH");
    link->url->nodeId = 3;
    server.setAnswer(QStringLiteral("WebLinksServiceInterface"), QStringLiteral("getRuntimeWebLink"), platform::amf::Value(link));
    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyWebLinkCuePoint")), 1);
    ASSERT_TRUE(pump([&] { return count(AttendeeNotificationNames::CHANGE_LOCATION) == 1; }));
    facade->removeObserver(AttendeeNotificationNames::CHANGE_LOCATION, &moves);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0]->locationPK, "BOOTH(1,3,200)");
    EXPECT_EQ(moves[0]->locationType, "BOOTH");
}

// A webcast that has not started shows its pre-webcast template and goes
// live on the pushed state.
TEST_F(WebcastCoreLoopback, PreWebcastGoesLiveOnAPushedState)
{
    switchQueueOn();
    enter(NOT_STARTED, QStringLiteral("LIVE_WEBCAST"), 9);
    ASSERT_TRUE(entered(NOT_STARTED));
    EXPECT_EQ(model()->currentInternalState(), InternalWebcastStateConstants::PRE);
    EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1);
    EXPECT_EQ(count(Names::START_WEBCAST), 0);

    ASSERT_EQ(server.pushNamed(QStringLiteral("notStartedWebcastGoesLive")), 1);
    ASSERT_TRUE(pump([&] { return count(Names::START_WEBCAST) == 1; }));
    EXPECT_EQ(model()->currentInternalState(), InternalWebcastStateConstants::LIVE);
    EXPECT_TRUE(model()->liveState());
    EXPECT_EQ(count(Names::SET_PRE_POST_TEMPLATE), 1);
}

// A live webcast whose stream is 15 s behind finishes 15 s after the pushed
// end; the archived state pushed meanwhile is handled right after.
TEST_F(WebcastCoreLoopback, DelayedFinishWithAStatePushedDuringTheWait)
{
    switchQueueOn();
    enter(LIVE);
    ASSERT_TRUE(entered(LIVE));
    model()->setCurrentStreamTime(585000);
    const auto lifecycle = facade->retrieveMediatorAs<KestrovaWebcastMainMediator>(
        KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + LIVE);
    ASSERT_TRUE(lifecycle);

    ASSERT_EQ(server.pushNamed(QStringLiteral("liveWebcastFinishedBehind")), 1);
    ASSERT_TRUE(pump([&] { return lifecycle->isDelayedFinishWaiting(); }));
    const qint64 began = clock.currentTimeMs();
    ASSERT_EQ(server.pushNamed(QStringLiteral("liveWebcastArchived")), 1);
    ASSERT_TRUE(pump([&] { return !lifecycle->isDelayedFinishWaiting(); }));
    const qint64 waited = clock.currentTimeMs() - began;
    EXPECT_GE(waited, 15000);
    EXPECT_LT(waited, 15500);
    EXPECT_EQ(model()->currentInternalState(), InternalWebcastStateConstants::ONDEMAND);
    EXPECT_TRUE(model()->archiveState());
    EXPECT_EQ(count(Names::START_WEBCAST), 2) << "live, then the recording";
}

// A refused entry leaves no mediator behind: what the slides command put up
// under the webcast's key at start-up leaves under that key, although the
// current location is still the hall.
TEST_F(WebcastCoreLoopback, ARefusedEntryRemovesWhatItsKeyHolds)
{
    auto refusal = std::make_shared<flashproxy::ApplicationException>();
    refusal->displayMessage = QStringLiteral("This webcast is for invited guests.");
    server.setFault(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToLiveWebcast"),
                    sampleserver::ServerFault::exception(QStringLiteral("E"), QStringLiteral("refused"),
                                                         platform::amf::Value(std::static_pointer_cast<platform::amf::Record>(refusal))));
    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alerts;
    facade->registerObserver(InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                             [&](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                 alerts << alert;
                             });
    enter(LIVE);
    standIn(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR, infra::EntityPK(LIVE), nullptr);
    ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); }));
    EXPECT_TRUE(alerts[0]->html);
    EXPECT_EQ(alerts[0]->message, "This webcast is for invited guests.");
    EXPECT_EQ(main->locationPK(), HALL);
    leave();
    EXPECT_FALSE(facade->hasMediator(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR + LIVE));
    EXPECT_EQ(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
    EXPECT_TRUE(created.isEmpty());
}

// With both social rolls on, the Twitter panel is made with the roll's
// hashtag, the Yammer one is not; CHECK_AND_INIT_TWITTER makes no second one.
TEST_F(WebcastCoreLoopback, SocialPanelsPreferTwitterAndAreMadeOnce)
{
    QStringList hashtags;
    int yammers = 0;
    facade->registerProvider(AttendeeMediatorNames::TWITTER_MEDIATOR,
                             WebcastViewFactories::TwitterFactory([&](const infra::EntityPK& key, QWidget* view, const QString& hashtag) {
                                 hashtags << hashtag;
                                 return standIn(AttendeeMediatorNames::TWITTER_MEDIATOR, key, view);
                             }));
    facade->registerProvider(AttendeeMediatorNames::YAMMER_MEDIATOR,
                             WebcastViewFactories::YammerFactory([&](const infra::EntityPK&, QWidget*,
                                                                     const std::shared_ptr<flashproxy::location::YammerRollInfoFDTO>&) {
                                 ++yammers;
                                 return std::shared_ptr<platform::mvc::Mediator>();
                             }));
    auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
    lecture->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
    lecture->locationDetails->socialFeedEnabled = true;
    lecture->locationDetails->twitterRollInfo = std::make_shared<flashproxy::location::TwitterRollInfoFDTO>();
    lecture->locationDetails->twitterRollInfo->enabled = true;
    lecture->locationDetails->twitterRollInfo->hashtag = QStringLiteral("#results");
    lecture->locationDetails->yammerRollInfo = std::make_shared<flashproxy::location::YammerRollInfoFDTO>();
    lecture->locationDetails->yammerRollInfo->enabled = true;
    lecture->runtimeState = std::make_shared<flashproxy::event::WebcastRuntimeStateFDTO>();
    lecture->runtimeState->webcastStatus = QStringLiteral("NOT_STARTED");
    server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToLiveWebcast"),
                     platform::amf::Value(std::static_pointer_cast<platform::amf::Record>(lecture)));
    enter(LIVE);
    ASSERT_TRUE(entered(LIVE));
    EXPECT_EQ(hashtags, QStringList{"#results"});
    EXPECT_EQ(yammers, 0);
    main->setLocationPK(LIVE);
    facade->sendNotification(Names::CHECK_AND_INIT_TWITTER, static_cast<QWidget*>(nullptr));
    EXPECT_EQ(hashtags.size(), 1);
}

// On a phone a slides mediator that the slides command made stays the one.
TEST_F(WebcastCoreLoopback, PhoneChainKeepsAnExistingSlidesMediator)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    main->setPendingChangeLocation(std::make_shared<infra::ChangeLocationPayload>(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    standIn(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR, infra::EntityPK(LIVE), nullptr);
    enter(LIVE);
    ASSERT_TRUE(entered(LIVE));
    EXPECT_EQ(created, (QStringList{KestrovaWebcastMediatorNames::CONTROLS_BAR_MEDIATOR, "lifecycle"}));
    leave();
    EXPECT_FALSE(facade->hasMediator(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR + LIVE));
}

// A part whose feature registered no maker gets no mediator: nothing stands
// in under its name, on either device, and the chain still ends.
TEST_F(WebcastCoreLoopback, PartsWithoutAMakerGetNoMediator)
{
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        platform::runtime::RunningDevice::setIsPhone(phone);
        facade->removeProvider(KestrovaWebcastMediatorNames::CONTROLS_BAR_MEDIATOR);
        enter(LIVE);
        ASSERT_TRUE(entered(LIVE));
        // The parts this main view lacks get none either; its video container,
        // the core's own part, gets the core's mediator.
        for (const QString& name : QStringList{KestrovaWebcastMediatorNames::CONTROLS_BAR_MEDIATOR, KestrovaWebcastMediatorNames::WEBCAST_LAYOUT_MEDIATOR,
                                    infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR})
            EXPECT_FALSE(facade->hasMediator(name + LIVE)) << qPrintable(name);
        EXPECT_TRUE(facade->hasMediator(KestrovaWebcastMediatorNames::VIDEO_CONTAINER_MEDIATOR + LIVE));
        leave();
    }
}

// The questions popup and the desktop-sharing viewer open with the classes
// their features registered in the facade, and not at all without them.
TEST_F(WebcastCoreLoopback, PopupsOpenWithTheClassesTheirFeaturesRegistered)
{
    QList<std::shared_ptr<infra::PopupNotificationPayload>> popups;
    facade->registerObserver(InfraControlNotificationNames::OPEN_POPUP, this, [&](const std::shared_ptr<infra::PopupNotificationPayload>& popup) {
        popups << popup;
    });
    enter(LIVE);
    ASSERT_TRUE(entered(LIVE));
    facade->sendNotification(Names::SHOW_QNA_POPUP);
    facade->sendNotification(WebcastPeerNames::SHOW_OLV_POPUP, QStringLiteral("https://viewer.example/olv"));
    EXPECT_TRUE(popups.isEmpty());
    const auto none = [](const infra::EntityPK&, QWidget*, bool, const std::any&) { return std::shared_ptr<infra::PopableMediatorI>(); };
    facade->registerProvider(KestrovaWebcastMediatorNames::QNA_VIEW_MEDIATOR, infra::MediatorClass(QStringLiteral("test.Questions"), none));
    facade->registerProvider(KestrovaWebcastMediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR,
                             infra::MediatorClass(QStringLiteral("test.Viewer"), none));
    facade->sendNotification(Names::SHOW_QNA_POPUP);
    facade->sendNotification(WebcastPeerNames::SHOW_OLV_POPUP, QStringLiteral("https://viewer.example/olv"));
    ASSERT_EQ(popups.size(), 2);
    EXPECT_EQ(popups[0]->mediatorClass.name(), QStringLiteral("test.Questions"));
    EXPECT_EQ(popups[0]->mediatorClassName, KestrovaWebcastMediatorNames::QNA_VIEW_MEDIATOR);
    EXPECT_EQ(popups[1]->mediatorClass.name(), QStringLiteral("test.Viewer"));
    EXPECT_EQ(popups[1]->mediatorClassName, KestrovaWebcastMediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR);
}

struct CourseCase {
    const char* name;
    QString current;
    QString expectedCall;
};

// A webcast activity opened from its own course asks the student service;
// from elsewhere the location service. A K31 external webcast calls nothing.
TEST_F(WebcastCoreLoopback, CourseAndK31Entries)
{
    const QList<CourseCase> cases = {{"from the course", QStringLiteral("COURSE(1,2,90)"), QStringLiteral("gotoWebcastActivity")},
                                     {"from the hall", HALL, QStringLiteral("goToCourseWebcast")}};
    // Registered by the application's briefcase command.
    facade->registerProxy(std::make_shared<flashproxy::student::StudentServiceProxy>());
    for (const auto& c : cases) {
        server.clearLog();
        main->setLocationPK(c.current);
        auto pending = std::make_shared<infra::ChangeLocationPayload>(QStringLiteral("COURSE(1,2,90)"), QStringLiteral("COURSE"), 2);
        pending->activityId = 14;
        pending->subLocationPK = LIVE;
        main->setPendingChangeLocation(pending);
        module = new WebcastModule(&host);
        module->setLocation(pending);
        module->initialize();
        ASSERT_TRUE(pump([&] { return operations().contains(c.expectedCall); })) << c.name;
        EXPECT_EQ(operations().first(), c.expectedCall) << c.name;
        leave();
    }
    server.clearLog();
    enter(QStringLiteral("K31_EXTERNAL_WEBCAST(1,12,351)"), QStringLiteral("K31_EXTERNAL_WEBCAST"), 12);
    clock.advance(1000);
    ASSERT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
    EXPECT_TRUE(operations().isEmpty());
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::WEBCAST_PROXY));
    EXPECT_TRUE(created.isEmpty());
}

} // namespace
} // namespace vx::attendee::webcast
