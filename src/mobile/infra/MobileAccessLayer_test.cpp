#include "mobile/infra/MobileAccessLayer.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/RemoteEndpoint.h"
#include "mobile/infra/ShellLaunchKeys.h"
#include "mobile/infra/ShellScreens.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/ShellTimer.h"
#include "mobile/infra/StorageManager.h"
#include "mobile/infra/interfaces/BackDropI.h"
#include "mobile/infra/interfaces/MobileApplicationContainerInterface.h"
#include "mobile/infra/interfaces/MobileApplicationInterface.h"
#include "platform/logging/Log.h"
#include "platform/mvc/Proxy.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/ApplicationLifecycle.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/store/ProtectedStore.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/StorageDirectory.h"
#include "proxy/common/CommonRecords.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"
#include "testsupport/ScopedDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::mobile;
using vx::platform::runtime::ApplicationDescriptor;
using vx::platform::runtime::ApplicationLifecycle;
using vx::platform::runtime::DeviceProfile;
using vx::platform::runtime::LaunchEvent;
using vx::platform::runtime::MemoryProtectedStore;
using vx::platform::runtime::ProtectedStore;
using vx::platform::runtime::SessionProtectedStore;
using vx::platform::runtime::RecordingOutsideBrowser;
using vx::platform::runtime::ScopedOutsideBrowser;
using vx::platform::runtime::StorageDirectory;

namespace {

using vx::test::spinUntil;

struct FakeFrame : QWidget, MobileApplicationInterface {
    QWidget* frameView() override { return this; }
    void setCreationDeferred(bool deferred) override { this->deferred = deferred; }
    void setCurrentState(const QString& state) override { this->state = state; }
    bool deferred = false;
    QString state;
};

// The application object: records what the access layer asks of it.
struct FakeApplication : MobileApplicationContainerInterface {
    MobileApplicationInterface* createApplicationInstance() override
    {
        frames << new FakeFrame;
        return frames.last();
    }
    void startup(const LaunchKeysPtr& keys) override { startups << keys; }
    void clearApplication() override { calls << "clearApplication"; }
    QString appName() const override { return QStringLiteral("Halvoria"); }
    QString appPath() const override { return path; }
    void removeAllPopups() override { calls << "removeAllPopups"; }
    void lockPortrait() override { calls << "lockPortrait"; }
    void dispatchYammerToken(const QString& token) override { tokens << token; }
    void showLoggerPopup(QWidget*) override { calls << "showLogger"; }
    void hideLoggerPopup(QWidget*) override { calls << "hideLogger"; }

    QString path = QStringLiteral("attendee");
    QList<QPointer<FakeFrame>> frames;
    QList<LaunchKeysPtr> startups;
    QStringList calls;
    QStringList tokens;
};

struct FakeBackDrop : BackDropI {
    QWidget* view() override { return &widget; }
    void setCurrentState(const QString& s) override { state = s; }
    void setRecents(const QList<LaunchKeysPtr>& r) override { recents = r; }
    void setSupportDialog(const QString& code) override { supportCode = code; }
    void showRefusedRemoteAddress(const QString& address) override { refused << address; }

    QStringList eventPKs() const
    {
        QStringList pks;
        for (const auto& r : recents)
            pks << r->value("eventPK");
        return pks;
    }

    QWidget widget;
    QString state;
    QList<LaunchKeysPtr> recents;
    QString supportCode;
    QStringList refused;
};

// A proxy that tells whether the facade still holds it.
struct MarkerProxy : vx::platform::mvc::Proxy {
    VX_QUALIFIED_CLASS("com.example.test.MarkerProxy")
public:
    MarkerProxy() : Proxy(QStringLiteral("test.Marker")) {}
};

QString launchLink(const QString& eventPK, const QString& rpcUrl = QStringLiteral("http://127.0.0.1:9/messagebroker/amf"),
                   const QString& extra = {})
{
    const QString d = QStringLiteral("[Delimiter]");
    return QStringLiteral("vx-app://") + d + "eventPK" + d + eventPK + d + "ticket" + d + "TICKET-" + eventPK + d
        + "rpcUrl" + d + rpcUrl + d + "eventName" + d + "Event%20" + eventPK + extra;
}

struct AccessLayerFixture : ::testing::Test {
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    vx::test::ScopedVirtualClock clock;
    RecordingOutsideBrowser browser;
    ScopedOutsideBrowser scopedBrowser{browser};
    QTemporaryDir tmp;
    vx::testsupport::TestContext context;
    ApplicationDescriptor savedDescriptor = ApplicationDescriptor::current();
    MobileAccessLayer& layer = MobileAccessLayer::manager();
    FakeApplication app;
    FakeBackDrop backDrop;
    QWidget preloader, loaderAnimation, appContainer, loggingView;
    QList<bool> shown;
    int exits = 0;

    // The system keychain as the client has it: answers on a later frame.
    std::shared_ptr<MemoryProtectedStore> keychain = std::make_shared<MemoryProtectedStore>(true);

    void SetUp() override
    {
        ProtectedStore::setInstance(keychain);
        StorageDirectory::setOverride(tmp.path());
        // No web host: the configuration answers at once with nothing.
        context->get<ShellSettings>().webHost.clear();
        ApplicationDescriptor::current() = {QStringLiteral("com.example.attendee"), QStringLiteral("3.91.0")};
        ApplicationLifecycle::instance().setActive(true);
        ApplicationLifecycle::instance().setExitHandler([this] { ++exits; });
        layer.useContext(context.shared());
        layer.reset();
        context->get<ShellScreens>().setBusyIndicator(
            [this](bool show) { shown << show; });
    }
    void TearDown() override
    {
        context->get<ShellScreens>().setBusyIndicator({});
        layer.reset();
        vx::infra::ApplicationFacade::getInstance()->resetFacade();
        ApplicationLifecycle::instance().setExitHandler({});
        ApplicationDescriptor::current() = savedDescriptor;
        StorageDirectory::setOverride({});
        ProtectedStore::setInstance(nullptr);
    }

    // The shell as the application object sets it up, configuration answered.
    void start()
    {
        layer.setApplication(&app);
        layer.setInitialReferences(&backDrop, &preloader, &loaderAnimation, &appContainer, &loggingView);
        ASSERT_TRUE(layer.prequisitesMet());
    }
    void launch(const QString& link) { layer.checkVersionAndInvoke(LaunchEvent{{link}}); }
    // A new process: the data file is read again.
    void restartProcess()
    {
        layer.reset();
        context->get<ShellScreens>().setBusyIndicator(
            [this](bool show) { shown << show; });
        start();
    }
    QByteArray dataFile() const
    {
        QFile file(QDir(tmp.path()).filePath(StorageManager::fileNameFor(QStringLiteral("com.example.attendee"))));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A launch, a resume point, a restart request: each saves the data file.
    void launchAndAskForARestart(const QString& eventPK)
    {
        context->get<ShellSettings>().webHost = QStringLiteral("https://www.kestrova.com");
        launch(launchLink(eventPK));
        vx::infra::ChangeLocationPayload location;
        location.locationPK = QStringLiteral("L1");
        layer.saveState(location);
        layer.reboot();
        ApplicationLifecycle::instance().setActive(false);
        context->get<ShellSettings>().webHost.clear();
    }
};

} // namespace

// A reset forgets the loading animation, whose owner may be gone by then.
TEST_F(AccessLayerFixture, ResetForgetsTheBusyIndicator)
{
    layer.reset();
    layer.setBusyCursor();
    layer.removeBusyCursor();
    EXPECT_TRUE(shown.isEmpty());
}

// The indicator shows on the first call out and hides when the last comes back.
TEST_F(AccessLayerFixture, BusyCounterShowsOnceAndHidesAtZero)
{
    layer.setBusyCursor();
    layer.setBusyCursor();
    layer.removeBusyCursor();
    EXPECT_EQ(vx::platform::runtime::BusyIndicator::instance().busyCount(), 1);
    layer.removeBusyCursor();
    EXPECT_EQ(shown, QList<bool>({true, false}));
}

// The counter never goes below zero, forcing hides at once, and an activation forces it off.
TEST_F(AccessLayerFixture, BusyCounterNeverNegativeAndForceClears)
{
    start();
    layer.removeBusyCursor();
    EXPECT_EQ(vx::platform::runtime::BusyIndicator::instance().busyCount(), 0);
    layer.setBusyCursor();
    layer.setBusyCursor();
    EXPECT_TRUE(layer.loaderVisible());
    EXPECT_FALSE(loaderAnimation.isHidden());
    layer.removeBusyCursor(true);
    EXPECT_EQ(vx::platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_TRUE(loaderAnimation.isHidden());
    layer.setBusyCursor();
    layer.setBusyCursor();
    ApplicationLifecycle::instance().setActive(false);
    ApplicationLifecycle::instance().setActive(true);
    EXPECT_EQ(vx::platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_FALSE(layer.loaderVisible());
}

// Launch keys give the ticket and the standalone flag.
TEST_F(AccessLayerFixture, LaunchKeys)
{
    EXPECT_TRUE(layer.currentTicket().isNull());
    EXPECT_FALSE(layer.isStandaloneLocation());
    struct Case {
        const char* value;
        bool standalone;
    };
    for (const Case& c : {Case{"true", true}, Case{"xtruex", true}, Case{"TRUE", false}, Case{"false", false}}) {
        layer.setInvokationParams(LaunchKeys{{"ticket", "T1"}, {"isStandaloneLocation", c.value}});
        EXPECT_EQ(layer.isStandaloneLocation(), c.standalone) << c.value;
    }
    EXPECT_EQ(layer.currentTicket(), "T1");
    layer.setInvokationParams(LaunchKeys{{"ticket", "T1"}});
    EXPECT_FALSE(layer.isStandaloneLocation());
    layer.setInvokationParams(std::nullopt);
    EXPECT_FALSE(layer.isStandaloneLocation());
}

// A launch link loads the event: keys held, frame built deferred into the
// holder, START_UP asked for, preloader shown, launcher hidden, recents stored.
TEST_F(AccessLayerFixture, LaunchLinkLoadsTheEvent)
{
    start();
    launch(launchLink("E1"));
    ASSERT_TRUE(layer.appRunning());
    ASSERT_EQ(app.startups.size(), 1);
    EXPECT_EQ(app.startups[0]->value("ticket"), "TICKET-E1");
    EXPECT_EQ(app.startups[0]->value("eventName"), "Event E1");
    EXPECT_EQ(layer.rpcUrl(), "http://127.0.0.1:9/messagebroker/amf");
    EXPECT_EQ(layer.uniqueID, "E1");
    EXPECT_EQ(layer.currentTicket(), "TICKET-E1");
    ASSERT_EQ(app.frames.size(), 1);
    EXPECT_TRUE(app.frames[0]->deferred);
    EXPECT_EQ(app.frames[0]->parentWidget(), &appContainer);
    EXPECT_EQ(layer.container(), app.frames[0].data());
    EXPECT_TRUE(layer.preLoaderVisibile());
    EXPECT_TRUE(backDrop.widget.isHidden());
    EXPECT_EQ(backDrop.state, BackDropI::HAS_RECENTS);
    const ApplicationData& data = StorageManager::getInstance(*context).applicationData();
    EXPECT_EQ(data.lastInvokeParams.get(), layer.invokationParams().get());
    ASSERT_EQ(data.recentEvents.size(), 1);
    EXPECT_EQ(data.recentEvents[0].get(), layer.invokationParams().get());
}

// Links that are no launch links, and the running event's own link, change nothing.
TEST_F(AccessLayerFixture, IgnoredLinks)
{
    start();
    launch(QStringLiteral("vx-app://[Delimiter]eventPK[Delimiter]E1"));
    EXPECT_FALSE(layer.appRunning());
    EXPECT_EQ(backDrop.state, BackDropI::NO_RECENTS);
    launch(QString());
    EXPECT_FALSE(layer.appRunning());

    launch(launchLink("E1"));
    ASSERT_TRUE(layer.appRunning());
    launch(launchLink("E1"));
    launch(QStringLiteral("vx-app://nothing"));
    launch(QStringLiteral("vx-app://eventName")); // another event, but too short a link
    // Another event, in a link a page made up: the scheme without its
    // slashes, as the desktop hands it over.
    launch(launchLink("E2").replace("vx-app://", "vx-app:"));
    EXPECT_EQ(app.startups.size(), 1);
    EXPECT_EQ(layer.invokationParams()->value("eventPK"), "E1");
    EXPECT_FALSE(layer.exitPending());
}

// A token link while an event runs goes to the Yammer feed and nowhere else.
TEST_F(AccessLayerFixture, TokenLinkWhileRunningGoesToTheFeed)
{
    start();
    launch(launchLink("E1"));
    launch(QStringLiteral("vx-app://[Delimiter]yToken[Delimiter]tok-123"));
    EXPECT_EQ(app.tokens, QStringList{"tok-123"});
    EXPECT_EQ(app.startups.size(), 1);
    EXPECT_EQ(layer.invokationParams()->value("eventPK"), "E1");
}

// "code" "whatsNew" sets the flag and leaves the keys; the next link clears it.
TEST_F(AccessLayerFixture, WhatsNewFlag)
{
    start();
    launch(launchLink("E1", "http://127.0.0.1:9/a", "[Delimiter]code[Delimiter]whatsNew"));
    EXPECT_TRUE(layer.autoOpenWhatsNew);
    EXPECT_FALSE(layer.invokationParams()->contains("code"));
    launch(launchLink("E1"));
    EXPECT_FALSE(layer.autoOpenWhatsNew);
}

// Another event's link while one runs restarts into it: the new keys become
// the resume data, the reload page opens, and the next deactivation exits;
// the next process loads the resumed event whatever its link says, once.
TEST_F(AccessLayerFixture, OtherEventRestartsAndResumes)
{
    start();
    context->get<ShellSettings>().webHost = QStringLiteral("https://www.kestrova.com");
    launch(launchLink("E1"));
    launch(launchLink("E2"));
    EXPECT_TRUE(layer.exitPending());
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened[0].url.startsWith("https://www.kestrova.com/reloadVX.html?rand=0."));
    EXPECT_EQ(browser.opened[0].window, "_new");
    EXPECT_EQ(StorageManager::getInstance(*context).applicationData().bounceBackData->value("eventPK"), "E2");
    EXPECT_EQ(exits, 0);
    ApplicationLifecycle::instance().setActive(false);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(layer.exitPending());

    context->get<ShellSettings>().webHost.clear();
    restartProcess();
    launch(launchLink("E3"));
    clock.runPending(); // the protected store answers a frame later
    ASSERT_EQ(app.startups.size(), 2);
    EXPECT_EQ(app.startups[1]->value("eventPK"), "E2");
    EXPECT_FALSE(StorageManager::getInstance(*context).applicationData().bounceBackData);
    // The resume data is a copy; the recent entry is the running map.
    EXPECT_EQ(RecentEvents::recentEvents(*context).last().get(), layer.invokationParams().get());
}

// The launch ticket never reaches the data file, whatever saves it; the
// process that comes back to the event finds it in the protected store and
// starts with it, even though the store answers a frame later.
TEST_F(AccessLayerFixture, TheTicketStaysOutOfTheDataFileAndComesBackFromTheProtectedStore)
{
    start();
    launchAndAskForARestart("E1");
    const QByteArray file = dataFile();
    ASSERT_TRUE(file.contains("Event E1")) << "the recent entry keeps what the launcher shows";
    EXPECT_FALSE(file.contains("TICKET-E1"));
    EXPECT_EQ(keychain->records().value(StorageManager::ticketRecordName("E1")), "TICKET-E1");

    restartProcess();
    layer.checkVersionAndInvoke(LaunchEvent{});
    EXPECT_EQ(app.startups.size(), 1) << "not before the store has answered";
    clock.runPending();
    ASSERT_EQ(app.startups.size(), 2);
    EXPECT_EQ(app.startups[1]->value("eventPK"), "E1");
    EXPECT_EQ(app.startups[1]->value("ticket"), "TICKET-E1");
    EXPECT_EQ(layer.currentTicket(), "TICKET-E1");
    EXPECT_EQ(RecentEvents::recentEvents(*context).last()->value("eventName"), "Event E1");
    EXPECT_FALSE(dataFile().contains("TICKET-E1"));

    // Logging out forgets it in the store as well.
    layer.removeTicketFromRecent();
    EXPECT_FALSE(keychain->records().contains(StorageManager::ticketRecordName("E1")));
}

// Where no keychain keeps it, the ticket lasts for the session: the same
// process still finds it, one warning names its record (never its value),
// and a new process starts without it; no file ever holds it.
TEST_F(AccessLayerFixture, WithoutAKeychainTheTicketLastsTheSessionWithOneWarning)
{
    struct Warnings : vx::platform::logging::LogTarget {
        void logEvent(const vx::platform::logging::LogEvent& event) override
        {
            if (event.level == vx::platform::logging::LogLevel::Warn)
                lines << event.message;
        }
        QStringList lines;
    };
    auto warnings = std::make_shared<Warnings>();
    vx::platform::logging::Log::addTarget(warnings);
    ProtectedStore::setInstance(std::make_shared<SessionProtectedStore>(nullptr));
    start();
    launchAndAskForARestart("E1");
    clock.runPending();
    EXPECT_FALSE(dataFile().contains("TICKET-E1"));

    restartProcess();
    layer.checkVersionAndInvoke(LaunchEvent{});
    clock.runPending();
    ASSERT_EQ(app.startups.size(), 2);
    EXPECT_EQ(app.startups[1]->value("ticket"), "TICKET-E1");
    layer.saveState(vx::infra::ChangeLocationPayload{});
    clock.runPending();
    vx::platform::logging::Log::removeTarget(warnings);
    ASSERT_EQ(warnings->lines.size(), 1) << warnings->lines.join('\n').toStdString();
    EXPECT_TRUE(warnings->lines[0].contains(StorageManager::ticketRecordName("E1")));
    EXPECT_FALSE(warnings->lines[0].contains("TICKET-E1"));

    // The next process has a store of its own, empty.
    ProtectedStore::setInstance(std::make_shared<SessionProtectedStore>(nullptr));
    layer.reboot();
    restartProcess();
    layer.checkVersionAndInvoke(LaunchEvent{});
    clock.runPending();
    ASSERT_EQ(app.startups.size(), 3);
    EXPECT_EQ(app.startups[2]->value("eventPK"), "E1");
    EXPECT_TRUE(app.startups[2]->value("ticket").isEmpty());
    EXPECT_FALSE(dataFile().contains("TICKET-E1"));
}

// A client that restarts itself reloads the event from the kept keys at the
// next turn: the old application is cleared, the event started again, the
// resume data used up; nothing opens outside and nothing waits to exit.
TEST_F(AccessLayerFixture, ARestartInPlaceReloadsTheEventFromTheKeptKeys)
{
    context->get<ShellSettings>().restartsInPlace = true;
    start();
    context->get<ShellSettings>().webHost = QStringLiteral("https://www.kestrova.com");
    launch(launchLink("E1"));
    ASSERT_EQ(app.startups.size(), 1);
    app.calls.clear();
    layer.reboot();
    EXPECT_EQ(app.startups.size(), 1) << "not while the notification that asked is handled";
    clock.advance(0);
    EXPECT_EQ(app.calls.count(QStringLiteral("clearApplication")), 1);
    ASSERT_EQ(app.startups.size(), 2);
    EXPECT_EQ(app.startups[1]->value("eventPK"), "E1");
    EXPECT_TRUE(layer.appRunning());
    EXPECT_FALSE(layer.exitPending());
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_FALSE(StorageManager::getInstance(*context).applicationData().bounceBackData);
    EXPECT_EQ(exits, 0);
}

// A restart for an edition outside the reload table saves and exits but opens nothing.
TEST_F(AccessLayerFixture, RestartOutsideTheReloadTableOpensNothing)
{
    app.path = QStringLiteral("presenter");
    start();
    launch(launchLink("E1"));
    layer.reboot();
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(layer.exitPending());
    EXPECT_TRUE(StorageManager::getInstance(*context).applicationData().bounceBackData);
}

// A resume point writes the location into the running keys, which are the resume data.
TEST_F(AccessLayerFixture, ResumePointStoresTheLocation)
{
    start();
    launch(launchLink("E1"));
    layer.saveState(vx::infra::ChangeLocationPayload(QStringLiteral("BoothPK(1)"), QStringLiteral("BOOTH"), 2144));
    const auto& resume = StorageManager::getInstance(*context).applicationData().bounceBackData;
    ASSERT_EQ(resume.get(), layer.invokationParams().get());
    EXPECT_EQ(resume->value("locationPK"), "BoothPK(1)");
    EXPECT_EQ(resume->value("locationType"), "BOOTH");
    EXPECT_EQ(resume->value("nodeId"), "2144");
    restartProcess();
    EXPECT_EQ(StorageManager::getInstance(*context).applicationData().bounceBackData->value("locationPK"), "BoothPK(1)");
}

// Nine events in turn keep the last eight, newest first on the launcher, one
// per event; reopening the oldest moves it to the front; all survives a restart.
TEST_F(AccessLayerFixture, RecentEventsAtMostEightNewestFirst)
{
    start();
    for (int i = 1; i <= 9; ++i) {
        launch(launchLink(QStringLiteral("E%1").arg(i)));
        layer.clearApplication();
    }
    EXPECT_EQ(backDrop.eventPKs(), (QStringList{"E9", "E8", "E7", "E6", "E5", "E4", "E3", "E2"}));
    launch(launchLink("E2"));
    layer.clearApplication();
    EXPECT_EQ(backDrop.eventPKs(), (QStringList{"E2", "E9", "E8", "E7", "E6", "E5", "E4", "E3"}));

    restartProcess();
    layer.invokeHandler(LaunchEvent{});
    EXPECT_EQ(backDrop.state, BackDropI::HAS_RECENTS);
    EXPECT_EQ(backDrop.eventPKs(), (QStringList{"E2", "E9", "E8", "E7", "E6", "E5", "E4", "E3"}));

    layer.deleteRecent(RecentEvents::recentEvents(*context).first());
    EXPECT_EQ(backDrop.eventPKs().size(), 7);
    EXPECT_FALSE(backDrop.eventPKs().contains("E3"));
}

// Logging out blanks the ticket of every recent entry, the running keys' too.
TEST_F(AccessLayerFixture, RemoveTicketFromRecent)
{
    start();
    launch(launchLink("E1"));
    layer.clearApplication();
    launch(launchLink("E2"));
    layer.removeTicketFromRecent();
    EXPECT_EQ(layer.currentTicket(), "");
    restartProcess();
    for (const auto& entry : RecentEvents::recentEvents(*context))
        EXPECT_EQ(entry->value("ticket"), "");
}

// A client that restarts itself reopens a recent event from its keys: after
// a logout with the ticket the logout took from the file (kept in memory),
// and only for the address the ticket came with; an address outside the
// platform's hosts is refused as a link's is. Otherwise the launcher takes
// the event's web page.
TEST_F(AccessLayerFixture, ARecentEventReopensInPlaceWithTheTicketOfItsOwnAddress)
{
    const QString own = QStringLiteral("http://127.0.0.1:9/messagebroker/amf");
    struct Case {
        const char* name;
        bool inPlace;
        QString address; // the recent entry's remote-call address when tapped
        bool reopens;
        QString ticket; // the sign-in's ticket
    };
    const Case cases[] = {
        {"its own address", true, own, true, QStringLiteral("TICKET-E1")},
        {"another platform host", true, QStringLiteral("https://events.kestrova.com/messagebroker/amf"), true, ""},
        {"a host outside the platform", true, QStringLiteral("https://evil.example.net/messagebroker/amf"), false, ""},
        {"a client the web page restarts", false, own, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer.reset();
        app.startups.clear();
        backDrop.refused.clear();
        context->get<ShellSettings>().restartsInPlace = c.inPlace;
        context->get<ShellSettings>().trustedHosts = {QStringLiteral("kestrova.com"), QStringLiteral("localhost")};
        start();
        launch(launchLink("E1", own));
        ASSERT_EQ(app.startups.size(), 1);
        layer.removeTicketFromRecent();
        layer.clearApplication();
        ASSERT_EQ(backDrop.recents.size(), 1);
        const LaunchKeysPtr row = backDrop.recents.first();
        row->insert(QStringLiteral("rpcUrl"), c.address);

        EXPECT_EQ(layer.reopenRecent(row), c.inPlace);
        clock.advance(0);
        EXPECT_EQ(layer.appRunning(), c.reopens);
        ASSERT_EQ(app.startups.size(), c.reopens ? 2 : 1);
        if (c.reopens) {
            EXPECT_EQ(app.startups.last()->value(QStringLiteral("ticket")), c.ticket);
        }
        EXPECT_EQ(backDrop.refused.size(), c.inPlace && !c.reopens ? 1 : 0);
        layer.clearApplication();
    }
}

// Clearing resets the facade, empties the frame holder, shows the launcher,
// closes popups and forgets the keys; on a phone it locks portrait.
TEST_F(AccessLayerFixture, ClearApplicationGoesBackToTheLauncher)
{
    DeviceFacts::setIsPhone(true);
    start();
    launch(launchLink("E1"));
    vx::infra::ApplicationFacade::getInstance()->registerProxy(std::make_shared<MarkerProxy>());
    const QPointer<FakeFrame> frame = app.frames[0];
    layer.clearApplication();

    EXPECT_FALSE(layer.appRunning());
    EXPECT_FALSE(vx::infra::ApplicationFacade::getInstance()->hasProxy("test.Marker"));
    EXPECT_TRUE(appContainer.findChildren<QWidget*>().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_FALSE(layer.container());
    EXPECT_FALSE(backDrop.widget.isHidden());
    EXPECT_FALSE(layer.preLoaderVisibile());
    EXPECT_FALSE(layer.invokationParams());
    EXPECT_FALSE(layer.isStandaloneLocation());
    EXPECT_EQ(app.calls, (QStringList{"clearApplication", "removeAllPopups", "lockPortrait"}));
    EXPECT_EQ(backDrop.eventPKs(), QStringList{"E1"});
}

// A link whose remote-call address is outside the platform's hosts loads
// nothing and sends nothing; trusted ones load.
TEST_F(AccessLayerFixture, UntrustedRemoteCallAddressIsRefused)
{
    context->get<ShellSettings>().trustedHosts = {QStringLiteral("kestrova.com"), QStringLiteral("localhost")};
    start();
    launch(launchLink("E1", QStringLiteral("https://evil.example.net/messagebroker/amf")));
    EXPECT_FALSE(layer.appRunning());
    EXPECT_TRUE(app.startups.isEmpty());
    EXPECT_TRUE(layer.rpcUrl().isNull());
    EXPECT_FALSE(layer.invokationParams());
    EXPECT_EQ(backDrop.refused, QStringList{"https://evil.example.net/messagebroker/amf"});
    EXPECT_TRUE(RecentEvents::recentEvents(*context).isEmpty());

    launch(launchLink("E2", QStringLiteral("https://events.kestrova.com/messagebroker/amf")));
    EXPECT_TRUE(layer.appRunning());
    layer.clearApplication();
    launch(launchLink("E3", QStringLiteral("http://127.0.0.1:8080/messagebroker/amf")));
    EXPECT_TRUE(layer.appRunning());
    EXPECT_EQ(app.startups.size(), 2);
}

// A second start for another event whose calls would go to a host that is not
// the platform's is refused over the running event, which it leaves as it is:
// no restart, the same keys, and the attendee is told.
TEST_F(AccessLayerFixture, ARefusedLinkLeavesTheRunningEventAsItIs)
{
    context->get<ShellSettings>().trustedHosts = {QStringLiteral("kestrova.com")};
    start();
    launch(launchLink("E1", QStringLiteral("https://events.kestrova.com/messagebroker/amf")));
    ASSERT_TRUE(layer.appRunning());
    const auto running = layer.invokationParams();
    QStringList told;
    const auto facade = vx::infra::ApplicationFacade::getInstance();
    facade->registerObserver(vx::infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                             [&](const std::shared_ptr<vx::infra::AlertWindowNotificationPayload>& alert) {
                                 told << alert->message;
                             });
    launch(launchLink("E2", QStringLiteral("https://evil.example.net/messagebroker/amf")));
    clock.runPending();
    facade->removeObserver(vx::infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this);
    EXPECT_TRUE(layer.appRunning());
    EXPECT_FALSE(layer.exitPending());
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_EQ(layer.invokationParams().get(), running.get());
    EXPECT_EQ(app.startups.size(), 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("evil.example.net"))) << qPrintable(told[0]);
    EXPECT_FALSE(told[0].contains(QStringLiteral("messagebroker")));
}

// An installed version below the edition's minimum puts the launcher into its
// update offer and drops launch events; a later answer without a minimum lets
// them through again.
TEST_F(AccessLayerFixture, ForcedUpdateDropsLaunches)
{
    QHttpServer server;
    QByteArray document = R"({"halvoria": {"android_min_version": "3.95", "playStore_link": "https://store/h"}})";
    server.route("/mobile_config.js", [&](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        responder.write(document, "application/javascript");
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    context->get<ShellSettings>().webHost = QStringLiteral("http://127.0.0.1:%1").arg(port);
    ApplicationDescriptor::current().versionNumber = QStringLiteral("3.91.4");

    layer.setApplication(&app);
    layer.setInitialReferences(&backDrop, &preloader, &loaderAnimation, &appContainer, &loggingView);
    EXPECT_FALSE(layer.prequisitesMet());
    ASSERT_TRUE(spinUntil([&] { return layer.prequisitesMet(); }));
    EXPECT_EQ(backDrop.state, BackDropI::FORCE_UPDATE);
    EXPECT_EQ(layer.versionUrl(), "https://store/h");
    EXPECT_EQ(layer.currentVersion(), "3.91");

    launch(launchLink("E1"));
    EXPECT_FALSE(layer.appRunning());
    EXPECT_TRUE(app.startups.isEmpty());

    document = R"({"halvoria": {"playStore_link": "https://store/h"}})";
    clock.advance(600'000);
    launch(launchLink("E1"));
    ASSERT_TRUE(spinUntil([&] { return layer.appRunning(); }));
    EXPECT_EQ(app.startups.size(), 1);
}

// The device record: build number, device kind and the application's version.
TEST_F(AccessLayerFixture, MobileDetectionFields)
{
    DeviceProfile phone;
    phone.screenResolutionX = 1080;
    phone.screenResolutionY = 1920;
    phone.screenDPI = 480;
    phone.runtimeVersion = QStringLiteral("Qt 6.4.2");
    phone.osText = QStringLiteral("Debian GNU/Linux 12");
    phone.manufacturer = QStringLiteral("debian");
    phone.language = QStringLiteral("en");
    phone.touchscreenType = QStringLiteral("finger");
    DeviceFacts::setDeviceProfile(phone);
    const auto record = layer.mobileDetection();
    EXPECT_EQ(record->deviceType, "SMARTPHONE");
    EXPECT_EQ(record->buildNumber, 223);
    EXPECT_EQ(record->appVersion, "3.91.0");
    EXPECT_EQ(record->screenResolutionX, 1080);
    EXPECT_EQ(record->screenResolutionY, 1920);
    EXPECT_EQ(record->screenDPI, 480);
    EXPECT_EQ(record->flashVersion, "Qt 6.4.2");
    EXPECT_EQ(record->osVesrion, "Debian GNU/Linux 12");
    EXPECT_EQ(record->manufacturer, "debian");
    EXPECT_EQ(record->language, "en");
    EXPECT_EQ(record->touchscreenType, "finger");
    EXPECT_EQ(record->pixelAspectRatio, "1");
    EXPECT_NE(layer.mobileDetection(), record);
    EXPECT_EQ(DeviceFacts::buildNumberFrom("@@@DebugBuild@@@"), 0);

    // The decision is made once: a later profile does not turn a phone into a tablet.
    DeviceProfile tablet = phone;
    tablet.screenResolutionX = 1536;
    tablet.screenResolutionY = 2048;
    tablet.screenDPI = 264;
    DeviceFacts::setDeviceProfile(tablet);
    EXPECT_EQ(layer.mobileDetection()->deviceType, "TABLET");
    ApplicationDescriptor::current().id = QStringLiteral("com.example.webcastquessa");
    DeviceFacts::setDeviceProfile(phone);
    EXPECT_FALSE(layer.isPhone());
}

// Scaling follows the density class: 2 at 160, 1.5 at 240, 1 at 320 and 480.
TEST_F(AccessLayerFixture, ScaleFactor)
{
    struct Case {
        int x, y, dpi;
        double factor;
    };
    // Tablets of 10 inches: 160 below 240 dpi; phones of 5 inches: standard classes.
    for (const Case& c : {Case{1600, 960, 160, 2}, Case{720, 960, 240, 1.5}, Case{1200, 1600, 400, 1},
                          Case{1080, 1920, 480, 1}}) {
        DeviceProfile p;
        p.screenResolutionX = c.x;
        p.screenResolutionY = c.y;
        p.screenDPI = c.dpi;
        DeviceFacts::setDeviceProfile(p);
        EXPECT_EQ(layer.scaleFactor(), c.factor) << c.dpi;
        EXPECT_EQ(layer.scalePoint(QPointF(10, 4)), QPointF(10 * c.factor, 4 * c.factor));
    }
}

// The inactivity timers are made stopped and run on the scheduler; the memory
// trim runs from creation.
TEST_F(AccessLayerFixture, TimersRunOnTheScheduler)
{
    EXPECT_FALSE(layer.inactivityTimer().running());
    EXPECT_FALSE(layer.finalInactivityTimout().running());
    EXPECT_EQ(layer.inactivityTimer().delay(), 1'800'000);
    EXPECT_EQ(layer.finalInactivityTimout().delay(), 30'000);
    int fired = 0;
    layer.inactivityTimer().setTimerHandler([&] { ++fired; });
    layer.inactivityTimer().start();
    clock.advance(1'799'999);
    EXPECT_EQ(fired, 0);
    clock.advance(1);
    EXPECT_EQ(fired, 1);
    layer.inactivityTimer().reset();
    clock.advance(1'799'999);
    EXPECT_EQ(fired, 1);
    layer.inactivityTimer().stop();
    clock.advance(10'000'000);
    EXPECT_EQ(fired, 1);
    // Only the memory trim stays scheduled.
    EXPECT_EQ(clock.pendingCount(), 1);
}

// The launcher's support panel and the log view go through their hooks.
TEST_F(AccessLayerFixture, SupportDialogAndLogger)
{
    start();
    layer.showSupportDialog("E42");
    EXPECT_EQ(backDrop.supportCode, "E42");
    layer.showLogger();
    layer.hideLogger();
    EXPECT_EQ(app.calls, (QStringList{"hideLogger", "showLogger", "hideLogger"}));
}

// The facade keeps no copy of its concerns: what a caller of one concern, the
// platform's running device, busy indicator or the remote endpoint sees is what
// the access layer sees, and a reset of the access layer resets those of its
// context and the busy indicator.
TEST_F(AccessLayerFixture, ConcernsShareTheFacadesState)
{
    start();
    launch(launchLink("E1"));
    ASSERT_TRUE(context->get<ShellLaunchKeys>().invokationParams());
    EXPECT_EQ(context->get<ShellLaunchKeys>().currentTicket(), "TICKET-E1");
    EXPECT_EQ(context->get<vx::infra::RemoteEndpoint>().rpcUrl,
              "http://127.0.0.1:9/messagebroker/amf");
    EXPECT_EQ(context->get<ShellScreens>().container(), layer.container());
    EXPECT_TRUE(context->get<ShellScreens>().preLoaderVisibile());

    vx::platform::runtime::BusyIndicator::instance().setBusyCursor();
    EXPECT_EQ(vx::platform::runtime::BusyIndicator::instance().busyCount(), 1);
    EXPECT_TRUE(layer.loaderVisible());
    EXPECT_FALSE(loaderAnimation.isHidden());
    vx::platform::runtime::RunningDevice::setIsPhone(true);
    EXPECT_TRUE(layer.isPhone());
    layer.jSessionID() = QStringLiteral("S1");
    EXPECT_EQ(context->get<vx::infra::RemoteEndpoint>().jSessionID, "S1");

    layer.reset();
    EXPECT_FALSE(context->get<ShellLaunchKeys>().invokationParams());
    EXPECT_TRUE(context->get<vx::infra::RemoteEndpoint>().rpcUrl.isNull());
    EXPECT_TRUE(context->get<vx::infra::RemoteEndpoint>().jSessionID.isEmpty());
    EXPECT_EQ(vx::platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_EQ(context->get<ShellScreens>().backDrop(), nullptr);
}
