#include "attendee/infra/view/AttendeeMediator.h"
#include "platform/runtime/DeviceKeys.h"
#include "attendee/infra/view/mediators/PhoneLocationPlaceholderMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/LocationNavigation.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/logging/Log.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/impl/LocationServiceProxy.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/TestContext.h"
#include "testsupport/ScopedDevice.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::LocationTypeConstants;
using infra::ChangeLocationPayload;
using infra::InfraControlNotificationNames;
using platform::mvc::Notification;
using Names = AttendeeNotificationNames;

// A tablet or phone frame with just the parts the navigation drives.
class TestFrame : public platform::ui::Component, public AttendeeInterface {
public:
    TestFrame()
    {
        resize(800, 600);
        _loader = new infra::SmartModuleLoader(this);
        _loader->setGeometry(0, 100, 800, 500);
        _ghost = new platform::ui::ImageView(this);
        _ghost->hide();
        _shadow = new QWidget(this);
        _shadow->hide();
        _directory = new QWidget(this);
        _networking = new QWidget(this);
        _topBar = new QWidget(this);
        _bar = new QWidget(this);
        button = new QPushButton(this);
        _effect = platform::ui::Effect::fade(_ghost, 1.0, 0.0, 500, this);
        for (const QString& state : {FULL_WINDOW_STATE, FULL_SCREEN_STATE})
            addState(platform::ui::State(state));
    }

    platform::ui::Component* applicationUI() override { return this; }
    QWidget* directory() override { return _directory; }
    QWidget* networkingView() override { return _networking; }
    QWidget* topBar() override { return _topBar; }
    QWidget* backgroundShadow() override { return _shadow; }
    infra::SmartModuleLoader* locationLoader() override { return _loader; }
    platform::ui::ImageView* locationGhost() override { return _ghost; }
    platform::ui::Effect* currentEffect() override { return _effect; }
    void setCurrentEffect(platform::ui::Effect* effect) override { _effect = effect; }
    QWidget* networkingAndVirtualHostBar() override { return _bar; }
    void hideMenu(bool) override { _menuOpen = false; }
    void showMenu() override { _menuOpen = true; }
    bool isMenuOpen() const override { return _menuOpen; }
    void setCurrentState(const QString& state) override
    {
        states << state;
        Component::setCurrentState(state == NORMAL_STATE ? QString() : state);
    }

    QWidget* bar() const { return _bar; }

    QStringList states;
    QPushButton* button = nullptr;

private:
    infra::SmartModuleLoader* _loader;
    platform::ui::ImageView* _ghost;
    QWidget* _shadow;
    QWidget* _directory;
    QWidget* _networking;
    QWidget* _topBar;
    QWidget* _bar;
    platform::ui::Effect* _effect;
    bool _menuOpen = false;
};

// A module that stands for a real location module: shown once made.
class FakeModule : public platform::ui::Component {
public:
    explicit FakeModule(QWidget* parent = nullptr) : Component(parent) { ++made; }
    ~FakeModule() override { ++destroyed; }
    static inline int made = 0;
    static inline int destroyed = 0;
};

// The location service, answering nothing by itself.
class RecordingLocationService : public flashproxy::location::LocationServiceProxy {
public:
    void getLocationDesign(const std::shared_ptr<flashproxy::location::GetLocationDesignHandlerInterface>& handler,
                           const QString& locationPK) override
    {
        requests << locationPK;
        lastHandler = handler;
    }
    QStringList requests;
    std::shared_ptr<flashproxy::location::GetLocationDesignHandlerInterface> lastHandler;
};

class RecordingVenueService : public flashproxy::venuestructure::VenueStructureServiceProxy {
public:
    void getVenueStructure(const std::shared_ptr<flashproxy::venuestructure::GetVenueStructureHandlerInterface>& handler) override
    {
        lastHandler = handler;
    }
    std::shared_ptr<flashproxy::venuestructure::GetVenueStructureHandlerInterface> lastHandler;
};

// The warnings logged meanwhile.
struct WarningCapture : platform::logging::LogTarget {
    QStringList events;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        if (event.level == platform::logging::LogLevel::Warn)
            events << event.message;
    }
    int count(const QString& text) const { return int(events.filter(text).size()); }
};

std::shared_ptr<flashproxy::location::LocationDesignFDTO> design(const QString& displayType = QStringLiteral("NORMAL"),
                                                                 bool promotion = true)
{
    auto d = std::make_shared<flashproxy::location::LocationDesignFDTO>();
    d->locationDisplayType = displayType;
    d->promotionalBoardEnabled = promotion;
    return d;
}

class Navigation : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        platform::runtime::StorageDirectory::setOverride(tmp.path());
        platform::ui::Effect::setZeroDuration(true);
        facade = infra::ApplicationFacade::getInstance();
        // The shell's facts live in the context the test's facade points at.
        access().useContext(facade->sharedContext());
        access().reset();
        // Another fixture may have left its busy indicator behind.
        facade->context().get<mobile::ShellScreens>().setBusyIndicator({});
        FakeModule::made = FakeModule::destroyed = 0;
        registerFake(LocationTypeConstants::MAIN_HALL);
    }
    void TearDown() override
    {
        facade->resetFacade();
        delete frame;
        access().reset();
        platform::ui::Effect::setZeroDuration(false);
        platform::runtime::StorageDirectory::setOverride({});
    }
    static mobile::MobileAccessLayer& access() { return mobile::MobileAccessLayer::manager(); }
    // A fake module for the location type, in the test's own context.
    void registerFake(const QString& locationType)
    {
        context->get<infra::ModuleRegistry>().registerModule(infra::LocationKey{locationType},
                                                             infra::ModuleType::of<FakeModule>(locationType));
    }

    // The session, the stubs, the main command's bookkeeping and the mediator over a created frame.
    void start(bool phone, const QString& initialType = LocationTypeConstants::MAIN_HALL, bool guest = false)
    {
        mobile::DeviceFacts::setIsPhone(phone);
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("locationPK"), QStringLiteral("HALL"));
        record.insert(QStringLiteral("locationType"), initialType);
        record.insert(QStringLiteral("nodeId"), 7.0);
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
        main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        locations = std::make_shared<RecordingLocationService>();
        facade->registerProxy(locations);
        venue = std::make_shared<RecordingVenueService>();
        facade->registerProxy(venue);
        facade->registerCommand(Names::LOCATION_CHANGED, platform::mvc::CommandClass::of<MainAttendeeCommand>());
        for (const QString& name :
             QStringList{Names::LOCATION_CHANGE_PENDING, Names::CHANGE_LOCATION_EFFECT_ENDED, Names::SHOW_INACTIVITY_ALERT,
              Names::SHOW_HELP, Names::SHOW_LOCATION_NO_ALLOWED_ALERT, Names::CHANGE_LOCATION_CANCELLED,
              InfraControlNotificationNames::USER_INACTIVE, InfraControlNotificationNames::OPEN_ALERT_WINDOW,
              InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW,
              InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS,
              InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + QStringLiteral("HALL")}) {
            facade->registerObserver(name, this, [this](const Notification& n) { sent << n.getName(); });
        }
        frame = new TestFrame;
        frame->initialize();
        mediator = AttendeeMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), frame);
    }
    void venueDataArrives()
    {
        auto init = std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>();
        init->defaultLocationPK = QStringLiteral("DEFAULT");
        init->defaultLocationType = LocationTypeConstants::CONFERENCE_HALL;
        init->defaultLocationNodeId = 1;
        std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = main;
        handler->initializeTrovHandleReturn(init);
    }
    void changeTo(const QString& pk, const QString& type, double nodeId = 2)
    {
        facade->sendNotification(Names::CHANGE_LOCATION, std::make_shared<ChangeLocationPayload>(pk, type, nodeId));
    }
    void answerDesign(std::shared_ptr<flashproxy::location::LocationDesignFDTO> d = design())
    {
        ASSERT_TRUE(locations->lastHandler);
        locations->lastHandler->getLocationDesignHandleReturn(d);
        clock.runPending();
    }
    // The tablet's first location, shown and its effect ended.
    void enterFirstLocation()
    {
        venueDataArrives();
        answerDesign();
        clock.runPending();
        sent.clear();
    }
    int count(const QString& name) const { return int(sent.count(name)); }

    vx::test::ScopedVirtualClock clock;
    QTemporaryDir tmp;
    vx::testsupport::TestContext context;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<AttendeeMainApplicationProxy> main;
    std::shared_ptr<RecordingLocationService> locations;
    std::shared_ptr<RecordingVenueService> venue;
    std::shared_ptr<AttendeeMediator> mediator;
    TestFrame* frame = nullptr;
    QStringList sent;
};

// On a tablet the venue data starts the navigation: the initial location's design is asked, and its answer puts the module into the empty loader without a ghost.
TEST_F(Navigation, TabletOpensTheInitialLocationWhenTheVenueDataArrives)
{
    start(false);
    EXPECT_TRUE(locations->requests.isEmpty());
    venueDataArrives();
    EXPECT_EQ(locations->requests, QStringList{QStringLiteral("HALL")});
    // The help follows on the next frame, once the location's call has left with its batch.
    EXPECT_EQ(count(Names::SHOW_HELP), 0);
    clock.runPending();
    EXPECT_EQ(count(Names::SHOW_HELP), 1);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 1);
    answerDesign();
    EXPECT_EQ(FakeModule::made, 1);
    EXPECT_TRUE(dynamic_cast<FakeModule*>(frame->locationLoader()->module()));
    EXPECT_FALSE(frame->locationGhost()->isVisibleTo(frame));
    // The first location leaves no location; its popups key is empty.
    EXPECT_EQ(count(InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS), 1);

    // The module reports its location shown: it becomes current and the effect ends the change.
    facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    EXPECT_EQ(main->locationPK(), QStringLiteral("HALL"));
    EXPECT_EQ(count(Names::CHANGE_LOCATION_EFFECT_ENDED), 1);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
}

// A later change swaps modules behind a ghost, the new module one frame later, and closes the old location's popups by its key.
TEST_F(Navigation, ChangeLocationSwapsModulesBehindAGhost)
{
    start(false);
    enterFirstLocation();
    facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    ASSERT_EQ(main->locationPK(), QStringLiteral("HALL"));
    sent.clear();

    changeTo(QStringLiteral("LOUNGE1"), LocationTypeConstants::LOUNGE);
    EXPECT_EQ(locations->requests.last(), QStringLiteral("LOUNGE1"));
    locations->lastHandler->getLocationDesignHandleReturn(design());
    // The old module is gone at once, the ghost covers the loader, the new module waits a frame.
    EXPECT_EQ(FakeModule::destroyed, 1);
    EXPECT_TRUE(frame->locationGhost()->isVisibleTo(frame));
    EXPECT_EQ(frame->locationGhost()->geometry(), frame->locationLoader()->geometry());
    EXPECT_EQ(frame->locationLoader()->module(), nullptr);
    EXPECT_EQ(count(InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + QStringLiteral("HALL")), 1);
    clock.runPending();
    // No lounge module is built yet: the placeholder names the location and reports it shown.
    auto* placeholder = qobject_cast<LocationPlaceholderModule*>(frame->locationLoader()->module());
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(placeholder->text().contains(QStringLiteral("LOUNGE1")));
    clock.runPending();
    EXPECT_EQ(main->locationPK(), QStringLiteral("LOUNGE1"));
    EXPECT_EQ(count(Names::CHANGE_LOCATION_EFFECT_ENDED), 1);
}

// The placeholder names the location it was made for, whatever the main proxy holds as pending by the time it is made.
TEST_F(Navigation, ThePlaceholderNamesTheLocationItWasMadeFor)
{
    start(false);
    enterFirstLocation();
    facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    changeTo(QStringLiteral("LOUNGE1"), LocationTypeConstants::LOUNGE);
    locations->lastHandler->getLocationDesignHandleReturn(design());
    main->setPendingChangeLocation(
        std::make_shared<ChangeLocationPayload>(QStringLiteral("LOUNGE2"), LocationTypeConstants::LOUNGE, 4));
    clock.runPending();
    auto* placeholder = qobject_cast<LocationPlaceholderModule*>(frame->locationLoader()->module());
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(placeholder->text().contains(QStringLiteral("LOUNGE1"))) << qPrintable(placeholder->text());
}

// A back request is carried out like any change; the main command then pops the visited stack instead of pushing.
TEST_F(Navigation, BackRequestReturnsToThePreviousLocation)
{
    start(false);
    enterFirstLocation();
    facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    changeTo(QStringLiteral("LOUNGE1"), LocationTypeConstants::LOUNGE);
    answerDesign();
    clock.runPending();
    ASSERT_EQ(main->locationPK(), QStringLiteral("LOUNGE1"));
    ASSERT_TRUE(main->lastLocation());

    auto back = std::make_shared<ChangeLocationPayload>(QStringLiteral("HALL"), LocationTypeConstants::MAIN_HALL, 7);
    back->isBackRequest = true;
    facade->sendNotification(Names::CHANGE_LOCATION, back);
    answerDesign();
    EXPECT_TRUE(dynamic_cast<FakeModule*>(frame->locationLoader()->module()));
    facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    EXPECT_EQ(main->locationPK(), QStringLiteral("HALL"));
    // The hall was popped off the visited stack, not the lounge pushed on it.
    const auto last = main->lastLocation();
    EXPECT_TRUE(!last || last->locationPK.isEmpty());
}

// While the design call is out a second change is dropped; once the switch has timed out it is taken.
TEST_F(Navigation, ChangeGuardDropsOverlappingChangesUntilTheSwitchTimesOut)
{
    start(false);
    venueDataArrives();
    changeTo(QStringLiteral("B1"), LocationTypeConstants::BOOTH);
    EXPECT_EQ(locations->requests.size(), 1);
    clock.advance(LocationNavigation::SWITCH_TIME_OUT_MS - 1);
    changeTo(QStringLiteral("B1"), LocationTypeConstants::BOOTH);
    EXPECT_EQ(locations->requests.size(), 1);
    clock.advance(1);
    changeTo(QStringLiteral("B1"), LocationTypeConstants::BOOTH);
    EXPECT_EQ(locations->requests.size(), 2);
}

// A switch from the hall to a lounge that fails, or that nothing ends in
// time, takes the busy indicator and the picture of the hall away, tells the
// attendee once (the navigation's alert only when nobody else did), logs a
// warning, and enters the hall again without leaving it in the history.
TEST_F(Navigation, FailedSwitchEndsTheVeilAndGoesBack)
{
    registerFake(LocationTypeConstants::LOUNGE);
    auto logs = std::make_shared<WarningCapture>();
    platform::logging::Log::addTarget(logs);
    struct Case {
        const char* name;
        bool designAnswered; // the lounge's module replaced the hall's
        std::function<void()> fail;
        int alerts;          // the navigation's own
    };
    const auto softError = [this](const QString& operation) {
        return [this, operation] {
            facade->sendNotification(infra::InfraModelNotificationNames::SOFT_ERROR,
                                     std::make_shared<infra::SoftErrorPayload>(locations->destination(), operation));
        };
    };
    const auto timeOut = [this] { clock.advance(LocationNavigation::SWITCH_TIME_OUT_MS); };
    const Case cases[] = {
        {"design never answered", false, timeOut, 1},
        {"design call failed", false, softError(QStringLiteral("getLocationDesign")), 0},
        {"go-to never answered", true, timeOut, 1},
        {"go-to failed", true, softError(QStringLiteral("goToLounge")), 0},
        {"go-to refused", true,
         [this] {
             facade->sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT,
                                      std::make_shared<flashproxy::AccessNotAllowedException>());
         },
         0},
        {"template failed", true, [this] { facade->sendNotification(Names::LOCATION_ERROR); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        facade->resetFacade();
        facade = infra::ApplicationFacade::getInstance();
        delete frame;
        frame = nullptr;
        access().reset();
        facade->context().get<mobile::ShellScreens>().setBusyIndicator({});
        start(false);
        enterFirstLocation();
        facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
        ASSERT_EQ(main->locationPK(), QStringLiteral("HALL"));
        const auto history = main->lastLocation();
        clock.advance(1000);
        sent.clear();
        logs->events.clear();

        changeTo(QStringLiteral("LOUNGE1"), LocationTypeConstants::LOUNGE);
        ASSERT_EQ(locations->requests.last(), QStringLiteral("LOUNGE1"));
        if (c.designAnswered) {
            answerDesign();
            ASSERT_TRUE(frame->locationGhost()->isVisibleTo(frame));
        }
        ASSERT_TRUE(platform::runtime::BusyIndicator::instance().shown());
        const qsizetype asked = locations->requests.size();
        QList<bool> veil;
        facade->context().get<mobile::ShellScreens>().setBusyIndicator(
            [&veil](bool shown) { veil << shown; });
        c.fail();
        clock.runPending();

        // The veil went; it comes back only for the way back, which ends it again.
        ASSERT_FALSE(veil.isEmpty());
        EXPECT_FALSE(veil.first());
        EXPECT_FALSE(frame->locationGhost()->isVisibleTo(frame));
        EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), c.alerts);
        EXPECT_EQ(logs->count(QStringLiteral("Entering LOUNGE LOUNGE1 failed")), 1);
        EXPECT_EQ(main->locationPK(), QStringLiteral("HALL"));
        if (!c.designAnswered) {
            // The hall's module never went: nothing to go back to.
            EXPECT_EQ(locations->requests.size(), asked);
            EXPECT_TRUE(dynamic_cast<FakeModule*>(frame->locationLoader()->module()));
            EXPECT_FALSE(main->pendingChangeLocation());
        } else {
            ASSERT_EQ(locations->requests.size(), asked + 1);
            EXPECT_EQ(locations->requests.last(), QStringLiteral("HALL"));
            answerDesign();
            facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
            EXPECT_EQ(main->locationPK(), QStringLiteral("HALL"));
        }
        EXPECT_FALSE(platform::runtime::BusyIndicator::instance().shown());
        EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
        facade->context().get<mobile::ShellScreens>().setBusyIndicator({});
        EXPECT_EQ(main->lastLocation(), history);
        // The time-out of the ended switch does not fire any more.
        clock.advance(LocationNavigation::SWITCH_TIME_OUT_MS);
        EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), c.alerts);
    }
    platform::logging::Log::removeTarget(logs);
}

// The way back that fails too stays where it is: one return, not back and forth.
TEST_F(Navigation, FailedWayBackDoesNotGoBackAgain)
{
    registerFake(LocationTypeConstants::LOUNGE);
    start(false);
    enterFirstLocation();
    facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    changeTo(QStringLiteral("LOUNGE1"), LocationTypeConstants::LOUNGE);
    answerDesign();
    facade->sendNotification(Names::LOCATION_ERROR);
    clock.runPending();
    ASSERT_EQ(locations->requests.last(), QStringLiteral("HALL"));
    const qsizetype asked = locations->requests.size();
    answerDesign();
    facade->sendNotification(Names::LOCATION_ERROR);
    clock.runPending();
    EXPECT_EQ(locations->requests.size(), asked);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), 2);
}

// The first location that fails has nothing to go back to: the start-up
// screen goes so that the alert shows.
TEST_F(Navigation, FailedFirstLocationTakesTheStartUpScreenAway)
{
    QWidget preloader;
    access().setInitialReferences(nullptr, &preloader, nullptr, nullptr, nullptr);
    start(false);
    access().setPreLoaderVisibile(true);
    venueDataArrives();
    clock.advance(LocationNavigation::SWITCH_TIME_OUT_MS);
    EXPECT_FALSE(access().preLoaderVisibile());
    EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), 1);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_EQ(locations->requests.size(), 1);
}

// On a phone the busy indicator goes when the location is shown, and when it
// never is, once the switch times out.
TEST_F(Navigation, PhoneBusyIndicatorEndsWithTheSwitch)
{
    start(true, LocationTypeConstants::MAIN_HALL);
    PhoneLocationPlaceholderMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")),
                                                           LocationTypeConstants::MAIN_HALL, frame);
    venueDataArrives();
    ASSERT_TRUE(venue->lastHandler);
    venue->lastHandler->getVenueStructureHandleReturn(std::make_shared<flashproxy::venuestructure::HierarchyEntryFDTO>());
    clock.runPending();
    ASSERT_EQ(main->locationPK(), QStringLiteral("HALL"));
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_FALSE(platform::runtime::BusyIndicator::instance().shown());

    // No screen for conference halls here: nothing reports the hall shown.
    changeTo(QStringLiteral("CONF"), LocationTypeConstants::CONFERENCE_HALL);
    EXPECT_TRUE(platform::runtime::BusyIndicator::instance().shown());
    clock.advance(LocationNavigation::SWITCH_TIME_OUT_MS);
    EXPECT_FALSE(platform::runtime::BusyIndicator::instance().shown());
    EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), 1);
    clock.runPending();
    EXPECT_EQ(main->locationPK(), QStringLiteral("HALL"));
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
}

// The design decides the variant and the promotion: fully customised only changes booth and main hall modules.
TEST_F(Navigation, DesignAnswerChoosesVariantAndPromotion)
{
    infra::ModuleRegistry modules;
    using infra::LocationVariant;
    const auto put = [&modules](const QString& type, LocationVariant variant, const char* name) {
        modules.registerModule(infra::LocationKey{type, variant},
                               infra::ModuleType::of<FakeModule>(QString::fromLatin1(name)));
    };
    put(LocationTypeConstants::BOOTH, LocationVariant::Plain, "BoothModule");
    put(LocationTypeConstants::BOOTH, LocationVariant::FullyCustomized, "BoothFullyCustomizedModule");
    put(LocationTypeConstants::CONFERENCE_HALL, LocationVariant::Plain, "ConferenceHallModule");
    put(LocationTypeConstants::COURSE, LocationVariant::Plain, "CourseOverviewModule");
    put(LocationTypeConstants::COURSE, LocationVariant::SubLocation, "WebcastModule");
    const auto chosen = [&modules](const QString& type, const QString& subLocation, bool customised) {
        return LocationNavigation::moduleFor(modules, type, subLocation, customised).name();
    };
    EXPECT_EQ(chosen(LocationTypeConstants::BOOTH, {}, true), QStringLiteral("BoothFullyCustomizedModule"));
    EXPECT_EQ(chosen(LocationTypeConstants::CONFERENCE_HALL, {}, true), QStringLiteral("ConferenceHallModule"));
    EXPECT_EQ(chosen(LocationTypeConstants::COURSE, QStringLiteral("W"), false), QStringLiteral("WebcastModule"));
    EXPECT_EQ(chosen(LocationTypeConstants::COURSE, {}, false), QStringLiteral("CourseOverviewModule"));
    EXPECT_TRUE(LocationNavigation::moduleFor(modules, LocationTypeConstants::WELCOME_CENTER, {}, false).isNull());
    // A type entered through a module that no feature registered gets the placeholder.
    EXPECT_EQ(chosen(LocationTypeConstants::MAIN_HALL, {}, true), LocationPlaceholderModule::NAME);

    const QString hide = QStringLiteral("HIDE_PROMOTION_com.kestrova.attendee.promotion.PromotionAttendeeNotificationNames");
    const QString show = QStringLiteral("SHOW_PROMOTION_com.kestrova.attendee.promotion.PromotionAttendeeNotificationNames");
    start(false);
    QStringList promotion;
    for (const QString& name : {hide, show})
        facade->registerObserver(name, this, [&promotion](const Notification& n) { promotion << n.getName(); });
    venueDataArrives();
    struct Case {
        QString displayType;
        bool board;
        QString expected;
    };
    const QList<Case> cases{{QStringLiteral("MEDIA_WALL"), false, hide},
                            {QStringLiteral("MEDIA_WALL"), true, show},
                            {QStringLiteral("NORMAL"), false, show}};
    for (const Case& c : cases) {
        promotion.clear();
        locations->lastHandler->getLocationDesignHandleReturn(design(c.displayType, c.board));
        EXPECT_EQ(promotion, QStringList{c.expected}) << c.displayType.toStdString() << c.board;
    }
}

// A type without a module ends the change silently and gives the busy count back.
TEST_F(Navigation, TypeWithoutModuleEndsTheChange)
{
    start(false);
    enterFirstLocation();
    const int busy = platform::runtime::BusyIndicator::instance().busyCount();
    changeTo(QStringLiteral("W"), LocationTypeConstants::WELCOME_CENTER);
    EXPECT_EQ(locations->requests.size(), 1);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), busy);
    // The guard was released: the next change goes out.
    changeTo(QStringLiteral("L"), LocationTypeConstants::LOUNGE);
    EXPECT_EQ(locations->requests.size(), 2);
}

// A guest asking for a webcast is refused with NOT_AUTHORIZED_ERROR and the busy indicator stays as it was.
TEST_F(Navigation, GuestIsRefusedLocationsKeptForRegisteredAttendees)
{
    start(false, LocationTypeConstants::MAIN_HALL, true);
    int refusals = 0;
    facade->registerObserver(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, this,
                             [&refusals](const std::shared_ptr<flashproxy::OperationNotAuthorizedException>&) { ++refusals; });
    enterFirstLocation();
    const int busy = platform::runtime::BusyIndicator::instance().busyCount();
    changeTo(QStringLiteral("WC"), LocationTypeConstants::LIVE_WEBCAST);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), busy);
    EXPECT_EQ(locations->requests.size(), 1);
}

// The initial location refused at start leads to the venue's default location; a later refusal gives the alert.
TEST_F(Navigation, RefusedDesignFallsBackOrAlerts)
{
    start(false);
    QList<std::shared_ptr<ChangeLocationPayload>> changes;
    facade->registerObserver(Names::CHANGE_LOCATION, this, [&changes](const std::shared_ptr<ChangeLocationPayload>& change) {
        changes << change;
    });
    venueDataArrives();
    auto refusal = std::make_shared<flashproxy::AccessNotAllowedException>();
    locations->lastHandler->getLocationDesignHandleAccessNotAllowedException(refusal);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]->locationPK, QStringLiteral("DEFAULT"));
    EXPECT_EQ(locations->requests.last(), QStringLiteral("DEFAULT"));
    EXPECT_EQ(count(Names::SHOW_LOCATION_NO_ALLOWED_ALERT), 0);

    locations->lastHandler->getLocationDesignHandleAccessNotAllowedException(refusal);
    EXPECT_EQ(count(Names::SHOW_LOCATION_NO_ALLOWED_ALERT), 1);
    EXPECT_EQ(main->pendingChangeLocation(), nullptr);
}

// Leaving a course asks first; confirming clears the flag and goes, declining cancels; the course's own key does not ask.
TEST_F(Navigation, LeavingACourseAsksOnce)
{
    start(false);
    enterFirstLocation();
    main->setLocationPK(QStringLiteral("C1"));
    main->setLocationType(LocationTypeConstants::COURSE);
    main->setIsLeavingCourseWarningNeeded(true);
    std::shared_ptr<infra::ConfirmationWindowNotificationPayload> question;
    facade->registerObserver(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, this,
                             [&question](const std::shared_ptr<infra::ConfirmationWindowNotificationPayload>& asked) {
                                 question = asked;
                             });
    auto activity = std::make_shared<ChangeLocationPayload>(QStringLiteral("C1"), LocationTypeConstants::COURSE, 2);
    activity->subLocationPK = QStringLiteral("W1");
    facade->sendNotification(Names::CHANGE_LOCATION, activity);
    EXPECT_FALSE(question);
    EXPECT_EQ(locations->requests.size(), 2);
    answerDesign();

    changeTo(QStringLiteral("L"), LocationTypeConstants::LOUNGE);
    ASSERT_TRUE(question);
    EXPECT_EQ(locations->requests.size(), 2);
    question->denyFunctionHandler();
    EXPECT_EQ(count(Names::CHANGE_LOCATION_CANCELLED), 1);
    // The confirmation's own answer, forwarded as its window forwards it.
    const Notification& forward = question->forwardNotification;
    EXPECT_EQ(forward.getName(), Names::CHANGE_LOCATION_AFTER_CONFIRMATION.name());
    facade->sendNotification(forward.getName(), forward.getBody(), forward.getType());
    EXPECT_FALSE(main->isLeavingCourseWarningNeeded());
    EXPECT_EQ(locations->requests.last(), QStringLiteral("L"));
}

// On a phone the venue structure opens the root when the initial type is not for phones; a booth gets the not-supported alert and nothing else.
TEST_F(Navigation, PhoneOpensTheRootAndRefusesUnsupportedTypes)
{
    start(true, LocationTypeConstants::LOUNGE);
    access().setPreLoaderVisibile(true);
    venueDataArrives();
    ASSERT_TRUE(venue->lastHandler);
    auto root = std::make_shared<flashproxy::venuestructure::HierarchyEntryFDTO>();
    root->entryPK = QStringLiteral("ROOT");
    root->locationType = LocationTypeConstants::MAIN_HALL;
    root->nodeId = 1;
    venue->lastHandler->getVenueStructureHandleReturn(root);
    EXPECT_EQ(main->treeRootLocation(), root);
    ASSERT_TRUE(main->pendingChangeLocation());
    EXPECT_EQ(main->pendingChangeLocation()->locationPK, QStringLiteral("ROOT"));
    EXPECT_EQ(count(Names::LOCATION_CHANGE_PENDING), 1);
    EXPECT_TRUE(locations->requests.isEmpty());

    const int busy = platform::runtime::BusyIndicator::instance().busyCount();
    changeTo(QStringLiteral("B"), LocationTypeConstants::BOOTH);
    EXPECT_EQ(count(InfraControlNotificationNames::OPEN_ALERT_WINDOW), 1);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), busy);
    EXPECT_EQ(main->pendingChangeLocation()->locationPK, QStringLiteral("ROOT"));
}

// On a phone a location type without its own screen gets a placeholder that names the location and
// completes the change; entering another type hides it.
TEST_F(Navigation, PhonePlaceholderScreensFollowTheCurrentLocation)
{
    start(true, LocationTypeConstants::MAIN_HALL);
    const infra::EntityPK key(QStringLiteral("GLOBAL_PK"));
    for (const QString& type : {LocationTypeConstants::MAIN_HALL, LocationTypeConstants::CONFERENCE_HALL})
        PhoneLocationPlaceholderMediator::createUsingComponent(key, type, frame);
    auto screenOf = [this](const QString& type) {
        return frame->findChild<QWidget*>(PhoneLocationPlaceholderMediator::nameFor(type));
    };
    auto shownText = [&](const QString& type) {
        QWidget* host = screenOf(type);
        const auto* module = host ? host->findChild<LocationPlaceholderModule*>() : nullptr;
        return host && host->isVisibleTo(frame) && module ? module->text() : QString();
    };
    venueDataArrives();
    ASSERT_TRUE(venue->lastHandler);
    venue->lastHandler->getVenueStructureHandleReturn(std::make_shared<flashproxy::venuestructure::HierarchyEntryFDTO>());
    EXPECT_TRUE(shownText(LocationTypeConstants::MAIN_HALL).contains(QStringLiteral("HALL")));
    EXPECT_TRUE(shownText(LocationTypeConstants::CONFERENCE_HALL).isEmpty());
    clock.runPending();
    EXPECT_EQ(main->locationPK(), QStringLiteral("HALL"));
    EXPECT_FALSE(main->pendingChangeLocation());

    changeTo(QStringLiteral("CONF"), LocationTypeConstants::CONFERENCE_HALL);
    EXPECT_TRUE(shownText(LocationTypeConstants::CONFERENCE_HALL).contains(QStringLiteral("CONF")));
    clock.runPending();
    EXPECT_EQ(main->locationPK(), QStringLiteral("CONF"));
    EXPECT_TRUE(shownText(LocationTypeConstants::MAIN_HALL).isEmpty());
    EXPECT_TRUE(locations->requests.isEmpty());
}

// Thirty minutes without a click bring the alert, thirty seconds more USER_INACTIVE with 1,800,000.
TEST_F(Navigation, InactivityAlertThenUserInactive)
{
    start(false);
    int inactive = -1;
    facade->registerObserver(InfraControlNotificationNames::USER_INACTIVE, this,
                             [&inactive](int time) { inactive = time; });
    enterFirstLocation();
    clock.advance(1'799'999);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 0);
    clock.advance(1);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 1);
    clock.advance(29'999);
    EXPECT_EQ(inactive, -1);
    clock.advance(1);
    EXPECT_EQ(inactive, 1'800'000);
}

// A click inside the frame restarts the thirty minutes; a button outside counts only during the final thirty seconds.
TEST_F(Navigation, ClicksRestartTheWatch)
{
    start(false);
    enterFirstLocation();
    QPushButton outside;
    outside.show();
    clock.advance(1'000'000);
    QTest::mouseClick(frame->button, Qt::LeftButton);
    clock.advance(1'000'000);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 0);
    clock.advance(100'000);
    QTest::mouseClick(&outside, Qt::LeftButton);
    clock.advance(700'000);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 1);
    // The alert's button, outside the frame, keeps the session.
    QTest::mouseClick(&outside, Qt::LeftButton);
    clock.advance(30'000);
    EXPECT_EQ(count(InfraControlNotificationNames::USER_INACTIVE), 0);
    clock.advance(1'770'000);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 2);
}

// Stopped on request nothing ticks and clicks do not restart it; START_INACTIVITY_TIMER restarts from zero.
TEST_F(Navigation, StopAndStartInactivityTimer)
{
    start(false);
    enterFirstLocation();
    clock.advance(1'000'000);
    facade->sendNotification(InfraControlNotificationNames::STOP_INACTIVITY_TIMER);
    QTest::mouseClick(frame->button, Qt::LeftButton);
    clock.advance(10'000'000);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 0);
    facade->sendNotification(InfraControlNotificationNames::START_INACTIVITY_TIMER);
    clock.advance(1'799'999);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 0);
    clock.advance(1);
    EXPECT_EQ(count(Names::SHOW_INACTIVITY_ALERT), 1);
}

// FULL_WINDOW sets the state once per change; FULLSCREEN off returns to full window while a full-window popup is open.
TEST_F(Navigation, FrameStatesFollowFullWindowAndFullScreen)
{
    start(false);
    enterFirstLocation();
    const QString fullscreen = QStringLiteral("fullscreen_com.kestrova.webcast.bootstrap.KestrovaWebcastNotificationNames");
    facade->sendNotification(Names::FULL_WINDOW, true);
    facade->sendNotification(Names::FULL_WINDOW, true);
    facade->sendNotification(fullscreen, true);
    facade->sendNotification(fullscreen, false);
    facade->sendNotification(Names::FULL_WINDOW, false);
    EXPECT_EQ(frame->states, (QStringList{AttendeeInterface::FULL_WINDOW_STATE, AttendeeInterface::FULL_SCREEN_STATE,
                                          AttendeeInterface::FULL_WINDOW_STATE, AttendeeInterface::NORMAL_STATE}));

    facade->sendNotification(Names::SHOW_BACKGROUND_SHADOW);
    EXPECT_TRUE(frame->backgroundShadow()->isVisibleTo(frame));
    EXPECT_TRUE(frame->directory()->testAttribute(Qt::WA_TransparentForMouseEvents));
    facade->sendNotification(Names::HIDE_BACKGROUND_SHADOW);
    EXPECT_FALSE(frame->backgroundShadow()->isVisibleTo(frame));
    EXPECT_FALSE(frame->directory()->testAttribute(Qt::WA_TransparentForMouseEvents));

    facade->sendNotification(Names::PHONE_MENU_BUTTON_CLICK);
    EXPECT_TRUE(frame->isMenuOpen());
    facade->sendNotification(Names::PHONE_MENU_BUTTON_CLICK);
    EXPECT_FALSE(frame->isMenuOpen());
}

// On a phone the screen is held in portrait while the menu is open and
// outside webcasts; with the menu closed in a webcast it follows the device.
TEST_F(Navigation, PhoneLocksPortraitWhileTheMenuIsOpen)
{
    start(true);
    auto& orientation = platform::runtime::OrientationWatch::instance();
    orientation.reset();
    orientation.setSize(QSize(1280, 720));
    facade->sendNotification(Names::PHONE_MENU_BUTTON_CLICK);
    ASSERT_TRUE(frame->isMenuOpen());
    EXPECT_EQ(orientation.lock(), platform::runtime::Orientation::Portrait);
    main->setLocationType(LocationTypeConstants::LIVE_WEBCAST);
    facade->sendNotification(Names::PHONE_MENU_BUTTON_CLICK);
    EXPECT_FALSE(orientation.lock().has_value());
    EXPECT_EQ(orientation.orientation(), platform::runtime::Orientation::Landscape);
    main->setLocationType(LocationTypeConstants::MAIN_HALL);
    facade->sendNotification(Names::PHONE_MENU_BUTTON_CLICK);
    facade->sendNotification(Names::PHONE_MENU_BUTTON_CLICK);
    EXPECT_FALSE(frame->isMenuOpen());
    EXPECT_EQ(orientation.lock(), platform::runtime::Orientation::Portrait);
    orientation.reset();
}

// The mediator is registered under its name and hears, in this order, what
// its base hears and then what its parts answer.
TEST_F(Navigation, RegisteredWithItsInterestsInOrder)
{
    start(false);
    EXPECT_EQ(facade->retrieveMediator(AttendeeMediator::NAME + QStringLiteral("GLOBAL_PK")), mediator);
    EXPECT_EQ(mediator->listNotificationInterests(),
              (QStringList{Names::MAIN_APPLICATION_PROXY_INITIALIZED, Names::CHANGE_LOCATION,
                           Names::CHANGE_LOCATION_AFTER_CONFIRMATION, Names::LOCATION_CHANGED, Names::LOCATION_ERROR,
                           Names::SHOW_LOCATION_NO_ALLOWED_ALERT, infra::InfraModelNotificationNames::SOFT_ERROR,
                           InfraControlNotificationNames::START_INACTIVITY_TIMER,
                           InfraControlNotificationNames::STOP_INACTIVITY_TIMER, Names::SHOW_BACKGROUND_SHADOW,
                           Names::HIDE_BACKGROUND_SHADOW, Names::PHONE_SHOW_BACKGROUND_SHADOW,
                           Names::PHONE_HIDE_BACKGROUND_SHADOW, Names::FULL_WINDOW,
                           QStringLiteral("fullscreen_com.kestrova.webcast.bootstrap.KestrovaWebcastNotificationNames"),
                           Names::HIDE_MENU, Names::PHONE_MENU_BUTTON_CLICK, Names::CALCULATE_ROTATION_STATUS}));
}

// Once a location is shown the networking view's position is stored, and each
// move of the networking bar sends the new position once.
TEST_F(Navigation, NetworkingBarMovesAreReportedOnce)
{
    start(false);
    frame->show(); // a hidden widget's moves are not reported until it shows
    QList<QPoint> positions;
    facade->registerObserver(Names::NETWORKING_POSITION_CHANGED, this,
                             [&positions](const QPoint& position) { positions << position; });
    frame->networkingView()->move(40, 30);
    frame->bar()->move(5, 5);
    EXPECT_TRUE(positions.isEmpty());
    enterFirstLocation();
    EXPECT_EQ(main->networkingCoordinates().toPoint(), QPoint(40, 30));
    frame->networkingView()->move(60, 10);
    frame->bar()->move(10, 10);
    EXPECT_EQ(positions, QList<QPoint>{QPoint(60, 10)});
}

} // namespace
} // namespace vx::attendee
