// The start-up command end to end: a launch payload and a test frame against
// the sample event over loopback, on the virtual clock.
#include "proxy/flashproxy/services/StubTestSupport.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/startup/MobileStartupCommand.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/ApplicationUnloadedProxyI.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/InitInfoProxyI.h"
#include "common/infra/model/interfaces/MessagesQueueProxyI.h"
#include "common/infra/model/interfaces/PendingChangeLocationInterface.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/multiLang/MultiLangCommand.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "mobile/infra/ShellSettings.h"
#include "platform/amf/Record.h"
#include "proxy/common/CommonRecords.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/features/location/impl/LocationServiceProxy.h"
#include "platform/mvc/Proxy.h"
#include "platform/store/LocalStore.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace vx::infra {
namespace {

namespace amf = platform::amf;
namespace runtime = platform::runtime;
using platform::mvc::CommandClass;
using platform::mvc::Notification;
using vx::test::spinUntil;
using Control = InfraControlNotificationNames;
using Model = InfraModelNotificationNames;
using Warnings = common::warnings::WarningsNotificationNames;

// These three strings are shared between the fake server and the assertions. CONNECTION and
// EXHIBITION address a service when a test sets an answer, a fault or a hold, and QUEUE is both
// the name counted by subscriptionCount and the destinationName in the hand-made reconnect answer,
// so one spelling has to serve both sides.
const QString CONNECTION = QStringLiteral("FlashClientConnectionInterface");
const QString EXHIBITION = QStringLiteral("ExhibitionServiceInterface");
const QString QUEUE = QStringLiteral("queue-9001");

// What the registration passes saw, in order.
struct Passes {
    // The members are static because the facade is handed a command class, not an object, so a
    // test has no instance of RecordingInitAll to ask afterwards. They outlive a test for the same
    // reason, and SetUp puts them back.
    static inline QStringList log;
    // The starting values are the opposite of what a good start-up leaves: -1 where 0 is expected,
    // true where false is expected, false where true is expected. A pass that never runs therefore
    // fails the assertions instead of slipping through.
    static inline int subscriptionsAtMediators = -1;
    static inline bool frameCreatedAtCommands = true;
    static inline bool frameCreatedAtMediators = false;
};

// The application frame: content created only on request.
class TestFrame : public platform::ui::Component {
public:
    explicit TestFrame(QWidget* parent) : Component(parent) {}
    // A counter and not a flag, so that content made twice shows up: the checks ask for exactly 1.
    int created = 0;

protected:
    void createChildren() override { ++created; }
};

// Stands in for the attendee wiring: records the three passes.
class RecordingInitAll : public BaseSimpleCommand {
    // The qualified name is what commandFor(...).name() returns, and the first test compares it to
    // prove that REGISTER_MEDIATORS is bound to this class.
    VX_QUALIFIED_CLASS("com.kestrova.test.RecordingInitAll")
public:
    // Set by SetUp to a lambda that captures the fixture and reads the server's subscription count
    // when the mediators pass runs. TearDown must empty it, as a static would otherwise keep a
    // pointer to a destroyed fixture.
    static inline std::function<int()> subscriptions;
    // A borrowed pointer; the fixture's unique_ptr owns the frame. A test that replaces the frame
    // has to assign this again, or the passes would look at a deleted widget.
    static inline TestFrame* frame = nullptr;

    void registerProxies() override { Passes::log << QStringLiteral("proxies"); }
    void registerCommands() override
    {
        Passes::log << QStringLiteral("commands");
        Passes::frameCreatedAtCommands = frame && frame->created > 0;
    }
    void registerMediators(QWidget* applicationFrame) override
    {
        Passes::log << QStringLiteral("mediators");
        // Three things must hold at once: a frame is known, the widget handed to this pass is that
        // very frame, and its content was made exactly once before the pass began.
        Passes::frameCreatedAtMediators = frame && applicationFrame == frame && frame->created == 1;
        // Without a function the result is -1, which cannot be mistaken for a real count of 0
        // subscriptions.
        Passes::subscriptionsAtMediators = subscriptions ? subscriptions() : -1;
    }
};

// Stands in for the device's popup command.
class RecordingPopupCommand : public BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.RecordingPopupCommand")
public:
    static inline int registered = 0;
    void registerCommands() override { ++registered; }
};

// The main application proxy as the reconnect sees it.
class PendingLocationProxy : public platform::mvc::Proxy, public PendingChangeLocationInterface {
    VX_QUALIFIED_CLASS("com.kestrova.test.PendingLocationProxy")
public:
    // The name given to Proxy is the key the facade files it under, so registering one of these is
    // enough for the start-up command to find a location through PendingChangeLocationInterface.
    PendingLocationProxy() : Proxy(InfraModelProxiesNames::MAIN_APPLICATION_PROXY) {}
    // Only the two location keys hold state. The pending change is always null, its setter drops
    // the argument and the node id stays 0, which is enough for the reconnect and first-location
    // tests. A fresh object has an empty locationPK, and that stands for "no location shown yet".
    std::shared_ptr<ChangeLocationPayload> pendingChangeLocation() const override { return nullptr; }
    void setPendingChangeLocation(std::shared_ptr<ChangeLocationPayload>) override {}
    QString locationPK() const override { return _locationPK; }
    void setLocationPK(const QString& pk) override { _locationPK = pk; }
    QString subLocationPK() const override { return _subLocationPK; }
    void setSubLocationPK(const QString& pk) override { _subLocationPK = pk; }
    double nodeId() const override { return 0; }
    void setNodeId(double) override {}

private:
    QString _locationPK;
    QString _subLocationPK;
};

// The fixture joins the fake server, the virtual clock and the recording browser around one
// facade. sendStartUp only sends the launch, while startUp also waits for it to finish. Afterwards
// callsTo reads what reached the server, count reads which notifications went out, and the three
// window lists hold their bodies. These records grow until they are cleared, so a test calls
// forget() and server.clearLog() right before the step it wants to measure.
class MobileStartupCommandTest : public flashproxy::test::StubTest {
protected:
    vx::test::ScopedVirtualClock clock;
    runtime::RecordingOutsideBrowser browser;
    // Takes the browser above by reference, so it must be declared after it: members are destroyed
    // in reverse order, and the scope has to end while the recording browser still exists.
    runtime::ScopedOutsideBrowser scopedBrowser{browser};
    QTemporaryDir storage;
    QTemporaryDir eventDir;
    vx::testsupport::TestContext context;
    QWidget preloader;
    // The shell's container, never shown: the frame inside waits to be asked for its content.
    QWidget container;
    // Declared after the container, which is its Qt parent. The frame is then destroyed first and
    // detaches itself; the other way round the container would delete its child and the unique_ptr
    // would delete it again.
    std::unique_ptr<TestFrame> frame = newFrame();

    std::unique_ptr<TestFrame> newFrame()
    {
        // Made inside it, and the container's own polish request dropped:
        // polishing a window (or a polished parent) would polish the frame too.
        QCoreApplication::removePostedEvents(&container, QEvent::PolishRequest);
        // On "frame = newFrame()" the new frame is built while the old one still lives, so for a
        // moment the container has two children. The assignment then deletes the old one, which
        // takes itself out of the container.
        auto made = std::make_unique<TestFrame>(&container);
        QCoreApplication::removePostedEvents(made.get(), QEvent::PolishRequest);
        return made;
    }

    void SetUp() override
    {
        // The storage override, the empty web host and the start-up command are set before
        // StubTest::SetUp, so that whatever the base brings up already meets them. Storage goes to
        // a temporary directory, which keeps the stored locale of a real installation out of the
        // tests.
        runtime::StorageDirectory::setOverride(storage.path());
        context->get<mobile::ShellSettings>().webHost.clear(); // no remote configuration to fetch
        ApplicationFacade::setStartupCommand(CommandClass::of<MobileStartupCommand>());
        StubTest::SetUp();
        // A failed ASSERT only leaves the function it stands in, so a failure inside the base's
        // SetUp has to be asked for here. The tests do the same after startUp().
        if (HasFatalFailure())
            return;
        loadEvent();
        mobile::MobileAccessLayer::manager().setInitialReferences(nullptr, &preloader, nullptr, nullptr, nullptr);
        Passes::log.clear();
        Passes::subscriptionsAtMediators = -1;
        Passes::frameCreatedAtCommands = true;
        Passes::frameCreatedAtMediators = false;
        RecordingPopupCommand::registered = 0;
        RecordingInitAll::frame = frame.get();
        // The count is taken when the lambda is called and not now, which is what lets the
        // mediators pass tell whether the queue had subscribed by then.
        RecordingInitAll::subscriptions = [this] { return server.subscriptionCount(QUEUE); };
        // Captions of earlier tests must not leak into the default texts.
        CaptionDictionary::instance().loadDictionary(
            {{QStringLiteral("common.soft.errors.default"), QString()}, {QStringLiteral("mobile.restart"), QString()}});
        observe({Control::REGISTER_PROXIES, Control::REGISTER_COMMANDS, Control::REGISTER_MEDIATORS,
                 Control::OPEN_INFO_WINDOW, Control::OPEN_DIALOG_WINDOW, Control::OPEN_CONFIRMATION_WINDOW,
                 Control::RECOVER_FROM_DISCONNECTION, Warnings::SHOW_MEDIUM_WARNING, Warnings::SHOW_HIGH_WARNING,
                 Warnings::REVERT_TO_MEDIUM_WARNING});
        hearWindows();
    }

    void TearDown() override
    {
        // The statics are cleared before the base tears down, so that nothing running during the
        // teardown can reach into this fixture. The storage override goes last, because the
        // teardown should still see the temporary directory.
        RecordingInitAll::subscriptions = nullptr;
        RecordingInitAll::frame = nullptr;
        StubTest::TearDown();
        runtime::StorageDirectory::setOverride({});
    }

    // The sample event, with the session's application name and locale changed when given.
    void loadEvent(const QString& applicationName = {}, const QString& locale = {})
    {
        // The sample is read, changed in memory and written to a temporary directory, and the
        // server loads that copy; the sample on disk stays as it is. An empty argument leaves the
        // sample's own value, so loadEvent() serves the event unchanged.
        QFile file(QStringLiteral(VX_SAMPLES_DIR "/event/event.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        // QJsonObject is a value type, and toObject() gives a copy. Each change therefore has to
        // be put back level by level: the attribute into its record, the record into records, and
        // records into root. Leaving out one insert would silently serve the old value.
        QJsonObject records = root.value(QLatin1String("records")).toObject();
        if (!applicationName.isEmpty()) {
            QJsonObject client = records.value(QLatin1String("clientAttributes")).toObject();
            client.insert(QLatin1String("applicationName"), applicationName);
            records.insert(QLatin1String("clientAttributes"), client);
        }
        if (!locale.isEmpty()) {
            QJsonObject user = records.value(QLatin1String("userWindow")).toObject();
            user.insert(QLatin1String("locale"), locale);
            records.insert(QLatin1String("userWindow"), user);
        }
        root.insert(QLatin1String("records"), records);
        // Every call writes the same file name, and WriteOnly truncates it, so a later call in the
        // same test replaces the earlier event.
        QFile out(eventDir.filePath(QStringLiteral("event.json")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(root).toJson());
        // Closing flushes the buffered bytes; the server reads the file by its path right after,
        // and could otherwise find it empty or cut short.
        out.close();
        QString error;
        ASSERT_TRUE(server.loadEvent(eventDir.path(), &error)) << qPrintable(error);
    }

    // Waits until every request sent has been answered and handled.
    void settle() { ASSERT_TRUE(spinUntil([] { return platform::remoting::test::networkIdle(); }, &clock)); }

    mobile::LaunchKeys launchKeys(const QString& ticketKey = QStringLiteral("ticket")) const
    {
        // The keys are read from the event the server has loaded, so loadEvent must have run
        // before. The result has five entries: sessionSuffix, locationPK, eventUrl, ticket and
        // rpcUrl.
        mobile::LaunchKeys keys;
        for (const char* key : {"sessionSuffix", "locationPK", "eventUrl"})
            keys.insert(QString::fromLatin1(key), server.eventKeys().value(QString::fromLatin1(key)));
        // The argument picks which of the event's keys supplies the value, but it is always stored
        // under "ticket", so a test can launch with another ticket of the event without the
        // start-up noticing a different key.
        keys.insert(QStringLiteral("ticket"), server.eventKeys().value(ticketKey));
        keys.insert(QStringLiteral("rpcUrl"), server.amfUrl());
        return keys;
    }

    void sendStartUp(const mobile::LaunchKeys& keys)
    {
        auto& access = mobile::MobileAccessLayer::manager();
        // The keys travel twice, once to the access layer and once in the payload. The tests look
        // at the access layer's copy later: it must be gone after a clearing. Nothing here waits
        // for an answer, so a caller can act while the sign-in is still open.
        access.setInvokationParams(std::make_shared<mobile::LaunchKeys>(keys));
        access.setPreLoaderVisibile(true);
        facade->sendNotification(Control::START_UP, std::make_shared<StartUpNotificationPayload>(
                                                        frame.get(), CommandClass::of<RecordingInitAll>(),
                                                        CommandClass::of<RecordingPopupCommand>(), keys));
    }

    // Signs in and waits until the queue has subscribed.
    void startUp()
    {
        // Subscriptions of an earlier session in the same test do not count.
        server.invalidateSubscriptions(QUEUE);
        // Without this, a "mediators" entry from an earlier session in the same test would satisfy
        // half of the wait below before the new sign-in had even been answered.
        Passes::log.clear();
        sendStartUp(launchKeys());
        // Both conditions are needed, since the mediators pass runs before the queue subscribes.
        // As the wait is an ASSERT inside a helper, a timeout only returns to the caller, which
        // must check HasFatalFailure() before it goes on.
        ASSERT_TRUE(spinUntil([&] {
            return Passes::log.contains(QStringLiteral("mediators")) && server.subscriptionCount(QUEUE) == 1;
        }, &clock));
    }

    QList<sampleserver::LoggedMessage> callsTo(const QString& operation) const
    {
        QList<sampleserver::LoggedMessage> out;
        // Matches on the operation alone, not on the destination, and keeps the order of arrival.
        // The result covers everything since the last server.clearLog().
        for (const auto& m : server.messages()) {
            if (m.operation == operation)
                out << m;
        }
        return out;
    }

    // Counts since the last forget(), not since the last check, so a loop that raises a
    // notification once a round expects 1, 2, 3 and so on.
    int count(const QString& name) const { return int(notificationNames().count(name)); }

    // The windows asked for, by their bodies, since the last forget().
    void hearWindows()
    {
        // Each line ties a notification to the list that collects its bodies. The listeners belong
        // to the current facade, so the tests that look at windows after replacing it call this
        // again.
        hear(Control::OPEN_INFO_WINDOW, infoWindows);
        hear(Control::OPEN_DIALOG_WINDOW, dialogs);
        hear(Control::OPEN_CONFIRMATION_WINDOW, confirmations);
    }
    void forget()
    {
        // Names and bodies are cleared together; otherwise count() and the window lists would
        // cover different spans of the test.
        notifications.clear();
        infoWindows.clear();
        dialogs.clear();
        confirmations.clear();
    }
    template <class T> static std::shared_ptr<T> lastOf(const QList<std::shared_ptr<T>>& bodies)
    {
        // Gives null for an empty list, so a test can assert on the pointer and fail with a
        // message instead of reading past the end.
        return bodies.isEmpty() ? nullptr : bodies.last();
    }
    QList<std::shared_ptr<AlertWindowNotificationPayload>> infoWindows;
    QList<std::shared_ptr<DialogWindowNotificationPayload>> dialogs;
    QList<std::shared_ptr<ConfirmationWindowNotificationPayload>> confirmations;

    std::shared_ptr<MessagesQueueProxyI> queue() const
    {
        // Looked up on each call, so the result follows a facade that a test has replaced.
        return facade->retrieveProxyAs<MessagesQueueProxyI>(InfraModelProxiesNames::MESSAGE_QUEUE_PROXY);
    }
};

// A launch signs in with the launch keys and the device, stores the session,
// loads the dictionary, runs the three passes in order (mediators only once
// the frame made its content) and subscribes the queue last.
TEST_F(MobileStartupCommandTest, StartUpSignsInAndRegistersInOrder)
{
    startUp();
    if (HasFatalFailure())
        return;

    // The client ping goes first, then the sign-in with five arguments.
    const auto messages = server.messages();
    // first() on an empty list is undefined, so the size is asserted, not merely expected, before
    // the element is read. The same holds for the argument count before args is indexed.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first().command, 5) << "the client ping";
    const auto signIns = callsTo(QStringLiteral("initMobileClientWithDetection"));
    ASSERT_EQ(signIns.size(), 1);
    const auto& args = signIns.first().arguments;
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args[0].toString(), QStringLiteral("9001"));
    EXPECT_EQ(args[1].toString(), QStringLiteral("LOC_MAIN_HALL_1"));
    EXPECT_EQ(args[2].toString(), QStringLiteral("SAMPLE-TICKET-0001"));
    EXPECT_EQ(args[3].toString(), QStringLiteral("ANDROID_BLAZEDS"));
    // The cast gives null for any other kind of record, so this checks the type of the fifth
    // argument and not only that something was sent.
    const auto device = std::dynamic_pointer_cast<proxy::common::MobileDetection>(args[4].record());
    ASSERT_TRUE(device) << "a MobileDetection record";
    const QString deviceType = device->deviceType;
    EXPECT_TRUE(deviceType == QLatin1String("TABLET") || deviceType == QLatin1String("SMARTPHONE")) << qPrintable(deviceType);

    // The session from the answer.
    const auto vars = sessionVariables(*facade);
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->applicationName(), QStringLiteral("attendee"));
    EXPECT_EQ(vars->userPK(), QStringLiteral("USR_SAMPLE_1"));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::INIT_INFO_PROXY));
    EXPECT_TRUE(facade->hasProxy(QStringLiteral("com.kestrova.mobile.infra.interfaces.WholesaleProxyI")));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::CHECK_LIST_PROXY));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::EXTERNAL_INTERFACE_PROXY));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::APPLICATION_UNLOADED_PROXY));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::EXHIBITION_PROXY));

    // Any application name but the three: the dictionary without a locale, loaded.
    EXPECT_EQ(callsTo(QStringLiteral("getDictionary")).size(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("getSupportedLocales")).size(), 0);
    // The second argument is the text to fall back on. It is empty here, so "Main Hall" can only
    // have come from the dictionary the server sent.
    EXPECT_EQ(CaptionDictionary::instance().translate(QStringLiteral("main.hall.title"), QString()),
              QStringLiteral("Main Hall"));

    // The passes, and what each saw.
    EXPECT_EQ(Passes::log, (QStringList{"proxies", "commands", "mediators"}));
    // Together with the next line this places the making of the content between the commands pass
    // and the mediators pass.
    EXPECT_FALSE(Passes::frameCreatedAtCommands);
    EXPECT_TRUE(Passes::frameCreatedAtMediators);
    // startUp() returned only when the count had reached 1. Having seen 0 here, the mediators pass
    // must have run before the queue subscribed, so the subscription comes last.
    EXPECT_EQ(Passes::subscriptionsAtMediators, 0);
    EXPECT_EQ(frame->created, 1);

    // The bindings name the start-up command's own class; the popup command bound its own.
    for (const QString& name : QStringList{Control::DISCONNECT, Model::QUEUE_CONNECTION_LOST, Model::QUEUE_DOES_NOT_PING,
                                Model::QUEUE_CANNOT_INIT, Model::GENERAL_ERROR, Model::SOFT_ERROR, Control::USER_INACTIVE,
                                Model::NOT_AUTHORIZED_ERROR, Control::SEND_TO_REGISTER, Control::RESTART_APPLICATION,
                                Control::CHANGE_POLLING_INTERVAL, Model::DUPLICATE_SESSION_DETECTED})
        EXPECT_EQ(facade->commandFor(name).name(), QStringLiteral("com.kestrova.common.infra.control.MobileStartupCommand"))
            << qPrintable(name);
    EXPECT_EQ(facade->commandFor(Control::REGISTER_MEDIATORS).name(), QStringLiteral("com.kestrova.test.RecordingInitAll"));
    EXPECT_EQ(facade->commandFor(Control::OPEN_MULTI_LANGUAGE_WINDOW).name(),
              QStringLiteral("com.kestrova.common.multiLang.MultiLangCommand"));
    EXPECT_EQ(RecordingPopupCommand::registered, 1);
}

// The dictionary call follows the application name, the stored locale and the
// venue's supported locales.
TEST_F(MobileStartupCommandTest, DictionaryChoiceFollowsApplicationAndLocale)
{
    struct Case {
        const char* application;
        const char* userLocale;
        const char* storedLocale; // none when null
        const char* expectedOperation;
        const char* expectedLocale; // of getDictionaryWithSpecificLocale
        bool asksSupportedLocales;
        const char* caption; // "mobile.restart" after loading
    };
    // A stored locale wins: Quessa's user has en_US, but de_DE is stored, so de_DE is asked for
    // and the supported locales are not. Without a stored one the supported locales are fetched
    // first: de_DE is taken for Dromlet, while fr_FR ends as en_US for Pivrane. Any other
    // application name, such as attendee, ignores both locales and calls getDictionary.
    const Case cases[] = {
        {"Quessa", "en_US", "de_DE", "getDictionaryWithSpecificLocale", "de_DE", false, "Neu starten"},
        {"Dromlet", "de_DE", nullptr, "getDictionaryWithSpecificLocale", "de_DE", true, "Neu starten"},
        {"Pivrane", "fr_FR", nullptr, "getDictionaryWithSpecificLocale", "en_US", true, "Restart"},
        {"attendee", "de_DE", "de_DE", "getDictionary", nullptr, false, "Restart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        // Each case starts from a new facade. The pointer must be fetched again after the reset,
        // and the frame is replaced too, because its content may be made only once for a start-up.
        facade->resetFacade();
        facade = ApplicationFacade::getInstance();
        frame = newFrame();
        RecordingInitAll::frame = frame.get();
        BaseRemoteProxy::resetChannelSet();
        server.clearLog();
        // The dictionary is a singleton, so the German caption loaded for one case would otherwise
        // still be there for the next.
        CaptionDictionary::instance().loadDictionary({{QStringLiteral("mobile.restart"), QString()}});
        runtime::LocalStore store(MobileStartupCommand::LOCALE_STORE_NAME);
        // The store is emptied for each case, as the de_DE stored for the first would decide the
        // second and third as well. The flush further down puts the value on disk before the
        // start-up reads it.
        store.clear();
        if (c.storedLocale)
            store.setValue(MobileStartupCommand::LOCALE_KEY, amf::Value(QString::fromLatin1(c.storedLocale)));
        ASSERT_TRUE(store.flush());
        loadEvent(QString::fromLatin1(c.application), QString::fromLatin1(c.userLocale));

        startUp();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(callsTo(QStringLiteral("getSupportedLocales")).size(), c.asksSupportedLocales ? 1 : 0);
        // The count is checked again because the line above is only an EXPECT: the test goes on
        // after a failure, and first() needs an element.
        if (c.asksSupportedLocales && callsTo(QStringLiteral("getSupportedLocales")).size() == 1) {
            EXPECT_TRUE(callsTo(QStringLiteral("getSupportedLocales")).first().arguments.value(0).toBool());
        }
        const auto calls = callsTo(QString::fromLatin1(c.expectedOperation));
        ASSERT_EQ(calls.size(), 1);
        if (c.expectedLocale) {
            EXPECT_EQ(calls.first().arguments.value(0).toString(), QString::fromLatin1(c.expectedLocale));
        }
        // "Restart" is also the fallback passed here, so for Pivrane and attendee it is the
        // operation and locale checks above that show which dictionary was chosen. "Neu starten"
        // can only come from a loaded German one.
        EXPECT_EQ(CaptionDictionary::instance().translate(QStringLiteral("mobile.restart"), QStringLiteral("Restart")),
                  QString::fromUtf8(c.caption));
    }
}

// A lost queue reconnects with the time since the last poll and the current
// location; the answer reconnects the queue and sets the warning.
TEST_F(MobileStartupCommandTest, ReconnectSendsElapsedTimeAndLocationAndSetsWarning)
{
    startUp();
    if (HasFatalFailure())
        return;
    // Registered after the start-up, with keys that differ from the launch location, so the
    // assertions can tell that the reconnect sends the current location and not the one signed in
    // with.
    auto location = std::make_shared<PendingLocationProxy>();
    location->setLocationPK(QStringLiteral("LOC_BOOTH_1"));
    location->setSubLocationPK(QStringLiteral("LOC_WEBCAST_1"));
    facade->registerProxy(location);

    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "partial" : "full");
        // The answer is built as a bare AMF object instead of a typed one: the alias tells the
        // reader which record to make, and the sealed names must match the keys in members. Only
        // the two fields the reconnect is tested on are filled.
        auto info = std::make_shared<amf::Object>();
        info->alias = QStringLiteral("com.kestrova.proxy.flashproxy.infra.data.InitInfo");
        info->sealed = QStringList{QStringLiteral("destinationName"), QStringLiteral("partialReconnect")};
        info->members = {{QStringLiteral("destinationName"), amf::Value(QUEUE)},
                         {QStringLiteral("partialReconnect"), amf::Value(partial)}};
        server.setAnswer(CONNECTION, QStringLiteral("reconnect"), amf::Value(info));
        // Read before the loss is reported, because a queue that reconnects polls again and would
        // move this time forward.
        const double lastSend = queue()->lastSuccessfulSend();
        forget();
        server.clearLog();
        facade->sendNotification(Model::QUEUE_CONNECTION_LOST);
        ASSERT_TRUE(spinUntil([&] { return count(Control::RECOVER_FROM_DISCONNECTION) == 1; }, &clock));

        const auto calls = callsTo(QStringLiteral("reconnect"));
        ASSERT_EQ(calls.size(), 1);
        const auto window =
            std::dynamic_pointer_cast<flashproxy::helper::UserWindowFDTO>(calls.first().arguments.value(0).record());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->locationPK, QStringLiteral("LOC_BOOTH_1"));
        EXPECT_EQ(window->subLocationPK, QStringLiteral("LOC_WEBCAST_1"));
        const double elapsed = calls.first().arguments.value(1).toDouble();
        if (lastSend > 0) {
            // The elapsed time is the clock's time minus the last successful send. The two sides
            // are equal as long as the virtual clock has not moved between the call and this
            // check.
            EXPECT_DOUBLE_EQ(elapsed, double(clock.currentTimeMs()) - lastSend);
        } else {
            EXPECT_EQ(elapsed, 0);
        }
        // A partial reconnect raises the medium warning, and a full one reverts to it. Checking
        // both counts in both rounds also proves that the other notification stays out.
        EXPECT_EQ(count(Warnings::SHOW_MEDIUM_WARNING), partial ? 1 : 0);
        EXPECT_EQ(count(Warnings::REVERT_TO_MEDIUM_WARNING), partial ? 0 : 1);
        EXPECT_FALSE(facade->retrieveProxyAs<ApplicationUnloadedProxyI>(InfraModelProxiesNames::APPLICATION_UNLOADED_PROXY)
                         ->alreadyDisconnected());
        EXPECT_EQ(BaseStartupCommand::nextReconnectDelay(), 0) << "a success starts the delays over";
        // The queue must be subscribed again before the next round, or the next loss would be
        // reported while this reconnect is still finishing.
        ASSERT_TRUE(spinUntil([&] { return server.subscriptionCount(QUEUE) == 1; }, &clock));
    }
}

// A reconnect before any poll succeeded sends 0 as the elapsed time; without a
// queue the reconnect does nothing.
TEST_F(MobileStartupCommandTest, ReconnectWithoutQueueDoesNothing)
{
    // There is no start-up in this test, so nothing has registered a queue, and the one binding
    // needed is made by hand.
    facade->registerCommand(Model::QUEUE_CONNECTION_LOST, CommandClass::of<MobileStartupCommand>());
    facade->sendNotification(Model::QUEUE_CONNECTION_LOST);
    settle();
    EXPECT_EQ(callsTo(QStringLiteral("reconnect")).size(), 0);
    // The log line proves that the command ran and gave up at the missing queue. No reconnect call
    // alone would also be seen if nothing had handled the notification.
    EXPECT_EQ(logs->count(platform::logging::LogLevel::Info, QStringLiteral("messagesQueueProxy is NULL!")), 1);
}

// Failed reconnects wait 1 s, 2 s, 4 s ... up to 30 s before the next attempt,
// whether the server refuses or the transport fails; each failure raises the
// high warning.
TEST_F(MobileStartupCommandTest, FailedReconnectsBackOff)
{
    startUp();
    if (HasFatalFailure())
        return;
    // The fault carries a typed exception, recognised by its alias. It is given both as the
    // fault's name and text and as a record, so the client can rebuild the exception from the
    // answer.
    auto failure = std::make_shared<amf::Object>();
    failure->alias = flashproxy::ReconnectFailureException::ALIAS;
    failure->sealed = QStringList{QStringLiteral("message")};
    failure->members = {{QStringLiteral("message"), amf::Value(QStringLiteral("not yet"))}};
    server.setFault(CONNECTION, QStringLiteral("reconnect"),
                    sampleserver::ServerFault::exception(QStringLiteral("ReconnectFailureException"),
                                                         QStringLiteral("not yet"), amf::Value(failure)));
    server.clearLog();
    forget();
    facade->sendNotification(Model::QUEUE_CONNECTION_LOST);
    ASSERT_TRUE(spinUntil([&] { return count(Warnings::SHOW_HIGH_WARNING) == 1; }, &clock));
    EXPECT_EQ(callsTo(QStringLiteral("reconnect")).size(), 1) << "the first attempt goes at once";

    // Each delay doubles the one before until the limit: after 16000 the next would be 32000 and
    // is held at 30000. The value appears twice to show that it stays there.
    const int expectedDelays[] = {1000, 2000, 4000, 8000, 16000, 30000, 30000};
    // Starts at 1 for the attempt made at once. Seven delays bring it to 8, and the transport
    // failure at the end makes it 9.
    int attempts = 1;
    for (const int delay : expectedDelays) {
        SCOPED_TRACE(delay);
        ASSERT_TRUE(BaseStartupCommand::reconnectPending());
        // A further loss while an attempt waits starts no second one.
        facade->sendNotification(Model::QUEUE_CONNECTION_LOST);
        // Stopping one millisecond short and then adding one pins the delay exactly: for 1000
        // there is no call at 999 and one at 1000. settle() in between gives an attempt sent too
        // early the time to reach the server's log, where it would be counted.
        clock.advance(delay - 1);
        settle();
        EXPECT_EQ(callsTo(QStringLiteral("reconnect")).size(), attempts) << "not before its delay";
        clock.advance(1);
        ++attempts;
        // The warnings are counted since the forget() before the first loss, so their number
        // equals the number of failed attempts. Waiting for the warning also ensures that the next
        // attempt has been scheduled before the loop asks reconnectPending().
        ASSERT_TRUE(spinUntil([&] { return count(Warnings::SHOW_HIGH_WARNING) == attempts; }, &clock));
        EXPECT_EQ(callsTo(QStringLiteral("reconnect")).size(), attempts);
    }

    // A transport failure comes back as QUEUE_CONNECTION_LOST and waits as well.
    server.setHttpFailure(503);
    clock.advance(30000);
    ++attempts;
    ASSERT_TRUE(spinUntil([&] { return count(Warnings::SHOW_HIGH_WARNING) == attempts; }, &clock));
    EXPECT_TRUE(BaseStartupCommand::reconnectPending());
    // The failure by transport goes through the same delays as the refusal, and the limit still
    // holds after it.
    EXPECT_EQ(BaseStartupCommand::nextReconnectDelay(), 30000);
}

// A lost ping or a queue that cannot start asks to restart; the restart keeps
// the launch keys and leaves at the next deactivation.
TEST_F(MobileStartupCommandTest, RestartDialogAndRestart)
{
    startUp();
    if (HasFatalFailure())
        return;
    for (const QString& name : {Model::QUEUE_DOES_NOT_PING, Model::QUEUE_CANNOT_INIT}) {
        forget();
        facade->sendNotification(name);
        // There is no wait here: the command opens the dialog within sendNotification, so the body
        // is already in the list when the call returns.
        const auto dialog = lastOf(dialogs);
        ASSERT_TRUE(dialog) << qPrintable(name);
        EXPECT_EQ(dialog->content, QStringLiteral("   We are experiencing connection problems, please restart the "
                                                  "application.   "));
        EXPECT_TRUE(dialog->image.isNull());
        ASSERT_EQ(dialog->popupButtons.size(), 1);
        EXPECT_EQ(dialog->popupButtons[0].label, QStringLiteral("Restart"));
        EXPECT_EQ(dialog->popupButtons[0].notificationName, Control::RESTART_APPLICATION);
        EXPECT_FALSE(dialog->popupButtons[0].notificationPayload.has_value());
        EXPECT_EQ(dialog->maxWidth, 1000);
        EXPECT_EQ(dialog->width, -1);
        EXPECT_TRUE(dialog->uniqueMediatorIdentifier.isNull());
    }
    facade->sendNotification(Control::RESTART_APPLICATION);
    // Only the pending mark is checked, as the leaving itself waits for a deactivation that this
    // test does not cause.
    EXPECT_TRUE(mobile::MobileAccessLayer::manager().exitPending());
}

// DISCONNECT and USER_INACTIVE log off with two empty texts; the answer's
// address is built before the clearing and opens unchanged in "_parent".
TEST_F(MobileStartupCommandTest, LogoffClearsAndOpensTheAnsweredPage)
{
    // Each notification needs a session of its own, because the first log-off clears the
    // application. That is why the loop body resets the facade, the frame and the channel set
    // before it starts up again.
    for (const QString& name : QStringList{Control::DISCONNECT, Control::USER_INACTIVE}) {
        SCOPED_TRACE(qPrintable(name));
        facade->resetFacade();
        facade = ApplicationFacade::getInstance();
        frame = newFrame();
        RecordingInitAll::frame = frame.get();
        BaseRemoteProxy::resetChannelSet();
        browser.opened.clear();
        startUp();
        if (HasFatalFailure())
            return;
        server.clearLog();
        server.setAnswer(CONNECTION, QStringLiteral("logoff"), amf::Value(QStringLiteral("/logout.html?ticket=a b")));
        if (name == Control::USER_INACTIVE)
            facade->sendNotification(name, 1800000);
        else
            facade->sendNotification(name);
        ASSERT_TRUE(spinUntil([&] { return !browser.opened.isEmpty(); }, &clock));
        const auto calls = callsTo(QStringLiteral("logoff"));
        ASSERT_EQ(calls.size(), 1);
        ASSERT_EQ(calls.first().arguments.size(), 2);
        for (const auto& arg : calls.first().arguments) {
            // The kind is checked as well as the emptiness, since a null value could read as an
            // empty text too, and the call has to carry two real strings.
            EXPECT_EQ(arg.kind(), amf::Value::Kind::String);
            EXPECT_TRUE(arg.toString().isEmpty());
        }
        // The answer is a path and is joined to the server's base address. The space in the ticket
        // is there on purpose: it shows that the address is passed on without being encoded.
        EXPECT_EQ(browser.opened.first(),
                  (runtime::RecordingOutsideBrowser::Opened{server.baseUrl() + "/logout.html?ticket=a b", "_parent"}));
        // The clearing may have replaced the facade, so the pointer held from before is fetched
        // again before it is asked for proxies.
        facade = ApplicationFacade::getInstance();
        EXPECT_FALSE(facade->hasProxy(InfraModelProxiesNames::FLASH_VARS_PROXY)) << "the application is cleared";
        EXPECT_FALSE(mobile::MobileAccessLayer::manager().invokationParams());
        // The log-off has to end the queue as well. Waiting for it also leaves no subscription
        // behind for the next round.
        ASSERT_TRUE(spinUntil([&] { return server.subscriptionCount(QUEUE) == 0; }, &clock));
    }
}

// A soft error shows the operation's caption, or the default text when the
// call is not known or has no caption.
TEST_F(MobileStartupCommandTest, SoftErrorWindow)
{
    facade->registerCommand(Model::SOFT_ERROR, CommandClass::of<MobileStartupCommand>());
    // The caption key is the prefix, the destination and the operation joined by dots. Only
    // searchUsers gets an entry, so searchContent on the same destination shows the case without a
    // caption.
    CaptionDictionary::instance().loadDictionary(
        {{QStringLiteral("common.soft.errors.UserServiceInterface.searchUsers"), QStringLiteral("Search failed.")}});
    const QString fallback = QStringLiteral("Your last action did not succeed.\nPlease try again later.");
    struct Case {
        std::shared_ptr<SoftErrorPayload> body;
        QString text;
    };
    const Case cases[] = {
        {std::make_shared<SoftErrorPayload>(QStringLiteral("UserServiceInterface"), QStringLiteral("searchUsers")),
         QStringLiteral("Search failed.")},
        {std::make_shared<SoftErrorPayload>(QStringLiteral("UserServiceInterface"), QStringLiteral("searchContent")),
         fallback},
        {nullptr, fallback},
    };
    for (const Case& c : cases) {
        forget();
        facade->sendNotification(Model::SOFT_ERROR, c.body);
        const auto window = lastOf(infoWindows);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->message, c.text);
        EXPECT_TRUE(window->label.isEmpty());
        EXPECT_TRUE(window->icon);
        EXPECT_TRUE(window->title.isEmpty());
        EXPECT_FALSE(window->html);
    }
}

// Not authorised during the start-up returns to the event's log-in page;
// afterwards it opens the dialog that leads to the registration page.
TEST_F(MobileStartupCommandTest, NotAuthorizedBeforeAndAfterStartUp)
{
    startUp();
    if (HasFatalFailure())
        return;
    auto& access = mobile::MobileAccessLayer::manager();
    // A hidden start-up screen stands for a finished start-up. The same notification sent while
    // the screen shows leads to the log-in page instead, as ErrorsDuringStartUpOpenTheLogInPage
    // checks.
    access.setPreLoaderVisibile(false);
    // The body is a null pointer of the exception's type, so the command meets the type it expects
    // and must cope without an exception to read.
    facade->sendNotification(Model::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
    const auto dialog = lastOf(dialogs);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->content, QStringLiteral("This area is reserved for registered visitors only.\nTo enjoy all of "
                                              "Halvoria features, register now."));
    ASSERT_EQ(dialog->popupButtons.size(), 2);
    EXPECT_EQ(dialog->popupButtons[0].label, QStringLiteral("Register Now"));
    EXPECT_EQ(dialog->popupButtons[0].notificationName, Control::SEND_TO_REGISTER);
    EXPECT_EQ(dialog->popupButtons[1].label, QStringLiteral("Cancel"));
    // Cancel names no notification, so pressing it does no more than close the dialog.
    EXPECT_TRUE(dialog->popupButtons[1].notificationName.isNull());
    EXPECT_EQ(dialog->width, 300);
    // The fixed identifier gives this dialog a mediator name of its own, unlike the restart
    // dialog, whose identifier is null.
    EXPECT_EQ(dialog->uniqueMediatorIdentifier, BaseStartupCommand::NOT_AUTHORIZED_UNIQUE_NAME);
    EXPECT_TRUE(browser.opened.isEmpty());

    // Register now: the registration page of the session, then the clearing.
    const qint64 locationId = sessionVariables(*facade)->locationId();
    facade->sendNotification(Control::SEND_TO_REGISTER);
    ASSERT_EQ(browser.opened.size(), 1);
    // The sample's location key carries no exhibition number: an empty eid.
    EXPECT_EQ(browser.opened.first().url.toStdString(),
              (server.baseUrl() + "/index.jsp?eid=&seid=101&id=" + QString::number(locationId) +
               "&forceClearSession=true")
                  .toStdString());
    EXPECT_FALSE(access.invokationParams());
}

// While the start-up is under way, a general error or a refused guest clears
// the application and opens the event's log-in page.
TEST_F(MobileStartupCommandTest, ErrorsDuringStartUpOpenTheLogInPage)
{
    for (const QString& name : QStringList{Model::GENERAL_ERROR, Model::NOT_AUTHORIZED_ERROR}) {
        SCOPED_TRACE(qPrintable(name));
        facade->resetFacade();
        facade = ApplicationFacade::getInstance();
        browser.opened.clear();
        mobile::LaunchKeys keys = launchKeys();
        // The event address is replaced by a fixed one, so the expected page can be written out.
        // Everything between "com/" and the question mark is dropped, while eid=7 and seid=77 are
        // carried over behind the log-in page's own parameter.
        keys.insert(QStringLiteral("eventUrl"), QStringLiteral("https://events.example.com/expo/launch.html?eid=7&seid=77"));
        // The sign-in waits, so the start-up is still under way.
        server.setHold(CONNECTION, QStringLiteral("initMobileClientWithDetection"), true);
        sendStartUp(keys);
        // One held call means that the sign-in has reached the server and waits there, so the
        // error that follows certainly arrives in the middle of the start-up.
        ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }, &clock));
        if (name == Model::GENERAL_ERROR)
            facade->sendNotification(Model::GENERAL_ERROR, QStringLiteral("INVALID_TICKET"));
        else
            facade->sendNotification(Model::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(browser.opened.first().url, QStringLiteral("https://events.example.com/log?logon-from-state=11&eid=7&seid=77"));
        EXPECT_FALSE(mobile::MobileAccessLayer::manager().invokationParams());
        EXPECT_FALSE(mobile::MobileAccessLayer::manager().preLoaderVisibile());
        // The hold is lifted before the held call is released, so later sign-ins pass again.
        // settle() then lets the late answer arrive at the already cleared application before the
        // next round resets the facade.
        server.setHold(CONNECTION, QStringLiteral("initMobileClientWithDetection"), false);
        server.releaseHeld();
        settle();
    }
}

// An answer to a call the start-up waits for that cannot be read, or that is
// not the record the call gives, ends the start-up with the restart dialog
// over the frame, the start-up screen gone; the event is not entered and no
// soft-error window is left behind the start-up screen.
TEST_F(MobileStartupCommandTest, UnreadableStartUpAnswerOpensTheRestartDialog)
{
    // The lengths are given explicitly because the bytes contain zeros; without them QByteArray
    // would stop at the first zero.
    const QByteArray tooManyBodies("\x00\x03\x00\x00\xff\xff", 6);
    // One body whose length and strict-array count are 2^31 - 1, with nothing after them.
    const QByteArray hugeCount = QByteArray("\x00\x03\x00\x00\x00\x01", 6) + QByteArray("\x00\x0b/1/onResult", 13)
                                 + QByteArray("\x00\x04null", 6) + QByteArray("\x7f\xff\xff\xff\x0a\x7f\xff\xff\xff", 9);
    // A case spoils the reply in one of two ways: rewrite changes the bytes on the way out, so
    // decoding fails, while answer sends well-formed AMF of the wrong kind, so the decoding works
    // and the check of the result has to catch it.
    struct Case {
        const char* name;
        QString destination;
        QString operation;
        sampleserver::ReplyRewrite rewrite;      // the reply's bytes
        std::optional<amf::Value> answer;        // else the answer itself
    };
    const QString signIn = QStringLiteral("initMobileClientWithDetection");
    const QString dictionary = QStringLiteral("getDictionary");
    const Case cases[] = {
        {"sign-in: empty body", CONNECTION, signIn, [](const QByteArray&) { return QByteArray(); }, {}},
        {"sign-in: truncated", CONNECTION, signIn, [](const QByteArray& b) { return b.left(b.size() / 2); }, {}},
        {"sign-in: bytes flipped", CONNECTION, signIn,
         [](QByteArray b) {
             // The first six bytes are left alone, and from there every third byte is changed: in
             // a reply of 16 bytes those at 6, 9, 12 and 15. The exclusive-or with a non-zero
             // value guarantees that each of them really differs.
             for (qsizetype i = 6; i < b.size(); i += 3)
                 b[i] = char(b[i] ^ 0x5a);
             return b;
         },
         {}},
        {"sign-in: 65,535 bodies", CONNECTION, signIn, [=](const QByteArray&) { return tooManyBodies; }, {}},
        {"sign-in: count 2^31 - 1", CONNECTION, signIn, [=](const QByteArray&) { return hugeCount; }, {}},
        {"sign-in: a text instead of the record", CONNECTION, signIn, {}, amf::Value("signed in")},
        {"sign-in: no record", CONNECTION, signIn, {}, amf::Value()},
        {"dictionary: truncated", EXHIBITION, dictionary, [](const QByteArray& b) { return b.left(b.size() - 3); },
         {}},
        {"dictionary: a number instead of the list", EXHIBITION, dictionary, {}, amf::Value(7.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        facade->resetFacade();
        facade = ApplicationFacade::getInstance();
        infra::BaseRemoteProxy::resetChannelSet();
        // Windows and log entries are cleared for each case, because the checks at the end ask for
        // exactly one dialog and exactly one warning in the log.
        forget();
        logs->events.clear();
        observe({Control::REGISTER_MEDIATORS, Control::OPEN_INFO_WINDOW, Control::OPEN_DIALOG_WINDOW});
        hearWindows();
        loadEvent();
        if (c.answer)
            server.setAnswer(c.destination, c.operation, *c.answer);
        server.setReplyRewrite(c.destination, c.operation, c.rewrite);
        Passes::log.clear();
        sendStartUp(launchKeys());
        // An EXPECT and not an ASSERT, so that the rewrite is taken off again below even when no
        // dialog comes.
        EXPECT_TRUE(spinUntil([&] { return count(Control::OPEN_DIALOG_WINDOW) > 0; }, &clock));
        server.setReplyRewrite(c.destination, c.operation, nullptr);
        // Waits for any answers still on their way, so a second dialog or a late info window would
        // be counted by the checks that follow.
        settle();
        const auto dialog = lastOf(dialogs);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->content.contains(QStringLiteral("please restart the application")));
        ASSERT_EQ(dialog->popupButtons.size(), 1);
        EXPECT_EQ(dialog->popupButtons[0].notificationName, Control::RESTART_APPLICATION);
        EXPECT_EQ(count(Control::OPEN_DIALOG_WINDOW), 1);
        EXPECT_EQ(count(Control::OPEN_INFO_WINDOW), 0);
        EXPECT_FALSE(mobile::MobileAccessLayer::manager().preLoaderVisibile());
        // Neither the frame's content nor the mediators may come up after a failed answer; this is
        // how the test sees that the event was not entered.
        EXPECT_FALSE(Passes::log.contains(QStringLiteral("mediators")));
        EXPECT_EQ(logs->count(platform::logging::LogLevel::Warn, QStringLiteral("The start-up cannot go on")), 1);
    }
}

// Once the event is shown a failed start-up call is a soft error as any other.
TEST_F(MobileStartupCommandTest, FailedDictionaryAfterStartUpIsASoftError)
{
    startUp();
    if (HasFatalFailure())
        return;
    mobile::MobileAccessLayer::manager().setPreLoaderVisibile(false);
    forget();
    // The same destination and operation as in the dictionary cases of the test above. There the
    // failure ends the start-up, here it gives an ordinary info window, and the only difference is
    // that the start-up screen is gone.
    facade->sendNotification(Model::SOFT_ERROR, std::make_shared<SoftErrorPayload>(EXHIBITION, QStringLiteral("getDictionary")));
    EXPECT_EQ(count(Control::OPEN_INFO_WINDOW), 1);
    EXPECT_EQ(count(Control::OPEN_DIALOG_WINDOW), 0);
}

// A failed call of the first location (its design, its go-to) before any
// location is shown ends the start-up with the restart dialog, also on a
// phone, whose start-up screen has gone by then; a call failing with it opens
// no window over that dialog. Once a location is shown it is a soft error.
TEST_F(MobileStartupCommandTest, FailedFirstLocationCallOpensTheRestartDialog)
{
    struct Case {
        const char* name;
        const char* operation;
        bool preLoader;   // the start-up screen still shows (a tablet)
        bool entered;     // a location is shown already
        int dialogs;
        int infoWindows; // of both failed calls
    };
    // Every case sends two failures. If the first one ends the start-up, it opens one dialog and
    // the second opens nothing, giving 1 and 0. If it is a plain soft error, both open an info
    // window, giving 0 and 2. The phone case shows that the missing location decides, not the
    // start-up screen; the last shows that other location operations do not count.
    const Case cases[] = {
        {"design, tablet", "getLocationDesign", true, false, 1, 0},
        {"go-to, tablet", "goToMainHall", true, false, 1, 0},
        {"go-to, phone", "goToLounge", false, false, 1, 0},
        {"design, a location shown", "getLocationDesign", false, true, 0, 2},
        {"another operation", "getLocationAccessType", false, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        facade->resetFacade();
        facade = ApplicationFacade::getInstance();
        infra::BaseRemoteProxy::resetChannelSet();
        observe({Control::REGISTER_MEDIATORS, Control::OPEN_INFO_WINDOW, Control::OPEN_DIALOG_WINDOW});
        hearWindows();
        startUp();
        if (HasFatalFailure())
            return;
        // Besides being registered, the proxy supplies the destination for the payload, so the
        // test uses the name the location service really has instead of repeating it.
        auto stub = std::make_shared<flashproxy::location::LocationServiceProxy>();
        facade->registerProxy(stub);
        auto location = std::make_shared<PendingLocationProxy>();
        // An entered location is expressed by its key alone. In the other cases the proxy is still
        // registered, but with an empty key.
        if (c.entered)
            location->setLocationPK(QStringLiteral("LOC_MAIN_HALL_1"));
        facade->registerProxy(location);
        // Must follow startUp(), because sendStartUp turns the start-up screen on and would undo
        // the value of the case.
        mobile::MobileAccessLayer::manager().setPreLoaderVisibile(c.preLoader);
        forget();
        facade->sendNotification(Model::SOFT_ERROR, std::make_shared<SoftErrorPayload>(
                                                        stub->destination(), QString::fromLatin1(c.operation)));
        // A second call of the same reply fails after it.
        facade->sendNotification(Model::SOFT_ERROR, std::make_shared<SoftErrorPayload>(
                                                        QStringLiteral("UserServiceInterface"),
                                                        QStringLiteral("getMyUserInfo")));
        EXPECT_EQ(count(Control::OPEN_DIALOG_WINDOW), c.dialogs);
        EXPECT_EQ(count(Control::OPEN_INFO_WINDOW), c.infoWindows);
        if (c.dialogs) {
            const auto dialog = lastOf(dialogs);
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(dialog->content.contains(QStringLiteral("please restart the application")));
            EXPECT_FALSE(mobile::MobileAccessLayer::manager().preLoaderVisibile());
        }
    }
}

// A general error after the start-up leaves the screen as it is.
TEST_F(MobileStartupCommandTest, GeneralErrorAfterStartUpChangesNothing)
{
    startUp();
    if (HasFatalFailure())
        return;
    mobile::MobileAccessLayer::manager().setPreLoaderVisibile(false);
    facade->sendNotification(Model::GENERAL_ERROR, QStringLiteral("SOME_CODE"));
    EXPECT_TRUE(browser.opened.isEmpty());
    // The session variables go away when the application is cleared, as the log-off test shows, so
    // finding them here proves that nothing was cleared.
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::FLASH_VARS_PROXY));
}

// The log-in page is cut after "com/", or, for an address without it, built
// on the address's scheme and host; no address gives no page.
TEST(MobileStartupLogInPage, BuiltFromTheEventAddress)
{
    // The first address is cut after "com/". The second has no such part and is rebuilt from its
    // scheme and host, and the third shows that the port is kept as well. The query is carried
    // over in all three. An empty text and one that is no address give an empty page.
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.kestrova.com/expo/event.html?eid=12&seid=34",
         "https://www.kestrova.com/log?logon-from-state=11&eid=12&seid=34"},
        {"https://events.example.org/expo/event.html?eid=12&seid=34",
         "https://events.example.org/log?logon-from-state=11&eid=12&seid=34"},
        {"http://127.0.0.1:8080/event.html?eid=1&seid=101", "http://127.0.0.1:8080/log?logon-from-state=11&eid=1&seid=101"},
        {"", ""},
        {"not an address", ""},
    };
    for (const auto& [eventUrl, page] : cases)
        EXPECT_EQ(MobileStartupCommand::logInPage(QString::fromLatin1(eventUrl)), QString::fromLatin1(page)) << eventUrl;
}

// A duplicate session asks to log out; confirming sends DISCONNECT.
TEST_F(MobileStartupCommandTest, DuplicateSessionAsksToLogOut)
{
    // Bound by hand, as the test needs no session: the command builds the confirmation from the
    // notification alone.
    facade->registerCommand(Model::DUPLICATE_SESSION_DETECTED, CommandClass::of<MobileStartupCommand>());
    facade->sendNotification(Model::DUPLICATE_SESSION_DETECTED);
    const auto confirmation = lastOf(confirmations);
    ASSERT_TRUE(confirmation);
    // The payload only carries DISCONNECT for the window to send on confirming. It has no body, so
    // it takes the same way as the plain DISCONNECT in the log-off test.
    EXPECT_EQ(confirmation->forwardNotification.getName(), Control::DISCONNECT);
    EXPECT_FALSE(confirmation->forwardNotification.hasBody());
    EXPECT_EQ(confirmation->pk.pk, FlashVarsProxyI::GLOBAL_PK);
    EXPECT_EQ(confirmation->viewData.title, QStringLiteral("Communication Error"));
    EXPECT_EQ(confirmation->viewData.description,
              QStringLiteral("A Duplicate session issue occured.\nPlease logout and try again."));
    EXPECT_EQ(confirmation->viewData.confirmBtnText, QStringLiteral("Logout"));
    // A null text for the deny button, and not merely another label: the user is offered logging
    // out or the close icon.
    EXPECT_TRUE(confirmation->viewData.denyBtnText.isNull());
    EXPECT_TRUE(confirmation->closeAfterConfirm);
    EXPECT_TRUE(confirmation->showCloseIcon);
    EXPECT_FALSE(confirmation->showMinimizeIcon);
}

}  // namespace
}  // namespace vx::infra
