/*
 * Exercises the facade's registration, reset and start-up binding, and through it the feature
 * commands' registration passes, alert sending and address completion. Small doubles stand in for
 * commands, mediators, proxies and session variables; the recording ones append to one shared
 * journal, which lets a test compare the order of events as a list of strings. The fixture clears
 * the journal, names the start-up command and fetches the facade before each test, then resets
 * whichever facade is current afterwards. Since the facade and its start-up command are
 * process-wide, tests depend on that set-up and tear-down to stay independent.
 */
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/BaseSimpleCommand.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/utils/logging/ServerLoggingTarget.h"
#include "platform/mvc/NotificationTable.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::mvc::CommandClass;
using vx::platform::mvc::Mediator;
using vx::platform::mvc::Notification;
using vx::platform::mvc::SimpleCommand;

namespace {
// Shared by all the recording doubles, so SetUp() must clear it or lines from an earlier test's
// tear-down would show up in the next one.
QStringList journal;

struct OtherCommand : SimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.OtherCommand")
};

struct StartCommand : SimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.StartCommand")
};

struct RecordingMediator : Mediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.RecordingMediator")
public:
    using Mediator::Mediator;
    // Asks getInstance() in the middle of a reset. That still answers the facade being torn down,
    // because resetFacade() empties the instance slot only after its removal loops; otherwise this
    // call would make a new facade and report on that one. The two booleans are written as digits,
    // so a bound "n" and a registered "p" give "commands 1, proxy 1".
    void onRemove() override
    {
        auto f = ApplicationFacade::getInstance();
        journal << QStringLiteral("mediator %1 removed; commands %2, proxy %3")
                       .arg(getMediatorName())
                       .arg(f->hasCommand("n"))
                       .arg(f->hasProxy("p"));
    }
};

struct RecordingProxy : BaseProxy {
    VX_QUALIFIED_CLASS("com.kestrova.test.RecordingProxy")
public:
    using BaseProxy::BaseProxy;
    void onRemove() override
    {
        journal << QStringLiteral("proxy removed; commands %1").arg(ApplicationFacade::getInstance()->hasCommand("n"));
    }
    // These two wrappers let a test call the address helpers inherited from BaseProxy directly.
    QString dynamicUrl(const QString& p) const { return addDynamicUrl(p); }
    QString staticUrl(const QString& p) const { return addStaticUrl(p); }
};

// Session variables under the FLASH_VARS_PROXY name. Only the static and dynamic addresses carry
// values; the other answers are empty, zero or false and exist to satisfy the interface.
struct FakeFlashVars : vx::platform::mvc::Proxy, FlashVarsProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.test.FakeFlashVars")
public:
    FakeFlashVars() : Proxy(InfraModelProxiesNames::FLASH_VARS_PROXY) {}
    QString staticUrl = "https://static.example";
    QString dynamicUrl = "https://dynamic.example";
    double sessionSuffix() const override { return 0; }
    QString exhibitionPK() const override { return {}; }
    QString ticket() const override { return {}; }
    QString role() const override { return {}; }
    QString userPK() const override { return {}; }
    QString language() const override { return {}; }
    QString country() const override { return {}; }
    QString timezoneId() const override { return {}; }
    QString eventPK() const override { return {}; }
    QString venuePK() const override { return {}; }
    QString applicationName() const override { return {}; }
    QString kestrovaStaticURL() const override { return staticUrl; }
    QString kestrovaDynamicURL() const override { return dynamicUrl; }
    QString rpcUrl() const override { return {}; }
    QString pollingUrl() const override { return {}; }
    double eventId() const override { return 0; }
    qint64 pollingInterval() const override { return 0; }
    QString initialLocationPK() const override { return {}; }
    QString initialLocationType() const override { return {}; }
    double initialNodeId() const override { return 0; }
    double exhibitionId() const override { return 0; }
    qint64 locationId() const override { return 0; }
    bool isSecureUrl() const override { return false; }
    bool isGuest() const override { return false; }
    bool isOrganizer() const override { return false; }
    bool isServiceProvider() const override { return false; }
    bool isVenueOwner() const override { return false; }
    bool isRTMPS() const override { return false; }
    double clientServerTimeDelta() const override { return 0; }
    bool isStandaloneLocation() const override { return false; }
    QString windowId() const override { return {}; }
};

struct ApplicationFacadeFixture : ::testing::Test {
    std::shared_ptr<ApplicationFacade> facade;
    void SetUp() override
    {
        journal.clear();
        // Named before the facade is fetched, so that a facade made by the next line binds
        // START_UP while it is being created.
        ApplicationFacade::setStartupCommand(CommandClass::of<StartCommand>());
        facade = ApplicationFacade::getInstance();
    }
    // Goes through getInstance() instead of the facade member, because a test may already have
    // reset that one. If no facade is current, one is made and reset at once, so the slot ends up
    // empty either way.
    void TearDown() override { ApplicationFacade::getInstance()->resetFacade(); }
};
} // namespace

// A second command for one notification is refused with the exact text, and the first stays.
TEST_F(ApplicationFacadeFixture, RefusesSecondCommandForOneNotification)
{
    facade->registerCommand("n", CommandClass::of<OtherCommand>());
    try {
        facade->registerCommand("n", CommandClass::of<StartCommand>());
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // The whole text is compared, including the line break after the comma and the missing
        // space between "register to:" and the class name. The class named is the refused one, not
        // the one that holds the binding.
        EXPECT_STREQ(e.what(), "n - notification already registered to another command, \ntried to register to:"
                               "com.kestrova.test.StartCommand\nPlease use a macro command");
    }
    EXPECT_EQ(facade->commandFor("n").name(), "com.kestrova.test.OtherCommand");
    // One entry shows that the refused call threw before it reached the list.
    EXPECT_EQ(facade->commandList().count("n"), 1);
}

// START_UP is bound at creation; binding it again fails with a message that begins with its name.
TEST_F(ApplicationFacadeFixture, StartUpIsBoundToTheStartupCommand)
{
    const QString startUp = InfraControlNotificationNames::START_UP;
    EXPECT_EQ(facade->commandFor(startUp).name(), StartCommand::QUALIFIED_NAME);
    try {
        facade->registerCommand(startUp, CommandClass::of<OtherCommand>());
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(startUp + " - notification already registered"));
    }
    EXPECT_EQ(facade->commandFor(startUp).name(), StartCommand::QUALIFIED_NAME);
}

// A facade made before the application names its start-up command binds it when named.
TEST_F(ApplicationFacadeFixture, StartUpNamedLaterIsBoundToTheRunningFacade)
{
    facade->resetFacade();
    // A default-made CommandClass is null, which initializeController() takes as no start-up
    // command. The fixture's facade already has START_UP bound, so both the reset and this call
    // must come before the next getInstance().
    ApplicationFacade::setStartupCommand({});
    auto early = ApplicationFacade::getInstance();
    EXPECT_TRUE(early->commandList().isEmpty());
    // The running facade is present, the command is not null and START_UP is unbound, so all three
    // conditions in setStartupCommand() hold and the binding is made at once.
    ApplicationFacade::setStartupCommand(CommandClass::of<StartCommand>());
    EXPECT_EQ(early->commandFor(InfraControlNotificationNames::START_UP).name(), StartCommand::QUALIFIED_NAME);
}

// After a reset the next facade is new and holds only START_UP.
TEST_F(ApplicationFacadeFixture, ResetGivesAFreshFacade)
{
    facade->registerCommand("n", CommandClass::of<OtherCommand>());
    facade->registerProxy(std::make_shared<RecordingProxy>("p"));
    facade->resetFacade();
    auto next = ApplicationFacade::getInstance();
    // The fixture still owns the old facade, so its address cannot be reused and the comparison
    // really tells two objects apart.
    EXPECT_NE(next, facade);
    // "n" is gone with the old facade, while START_UP is back because the start-up command is
    // stored outside the facade and bound again at creation.
    EXPECT_EQ(next->commandList(), QStringList{InfraControlNotificationNames::START_UP});
    EXPECT_TRUE(next->mediatorList().isEmpty());
    EXPECT_TRUE(next->proxyList().isEmpty());
    EXPECT_FALSE(next->hasProxy("p"));
}

// Reset removes mediators first (commands and proxies still there), then commands, then proxies;
// a mediator registered twice stands twice and the second removal finds nothing.
TEST_F(ApplicationFacadeFixture, ResetOrderAndDoubleRegistration)
{
    facade->registerCommand("n", CommandClass::of<OtherCommand>());
    facade->registerProxy(std::make_shared<RecordingProxy>("p"));
    auto mediator = std::make_shared<RecordingMediator>("m");
    facade->registerMediator(mediator);
    facade->registerMediator(mediator);
    // Registering the same mediator object again is not refused, unlike a second command for one
    // notification; the name is simply appended once more.
    EXPECT_EQ(facade->mediatorList(), QStringList({"m", "m"}));
    facade->resetFacade();
    EXPECT_EQ(journal, QStringList({"mediator m removed; commands 1, proxy 1", "proxy removed; commands 0"}));
}

// Removing a command that is not in the list still unbinds it.
TEST_F(ApplicationFacadeFixture, RemoveCommandUnbindsEvenWhenNotListed)
{
    // The qualified call skips the override in ApplicationFacade, so the base binds the command
    // but the name is not recorded. That is the only way here to get a binding missing from the
    // list.
    facade->Facade::registerCommand("direct", CommandClass::of<OtherCommand>());
    EXPECT_FALSE(facade->commandList().contains("direct"));
    facade->removeCommand("direct");
    EXPECT_FALSE(facade->hasCommand("direct"));
}

// Relative content paths are completed against the session's dynamic and
// static addresses.
TEST_F(ApplicationFacadeFixture, CompletesContentAddresses)
{
    // The hosts expected below come from this proxy, so it has to be registered before the first
    // address is completed.
    facade->registerProxy(std::make_shared<FakeFlashVars>());
    auto proxy = std::make_shared<RecordingProxy>("p");
    facade->registerProxy(proxy);
    struct Case {
        const char* path;
        const char* dynamic;
        const char* staticUrl;
    };
    // Each row gives a path and its completed dynamic and static forms. "a/b.png" and "/a/b.png"
    // give the same result, with exactly one slash after the host. In "a/b:c.png" the colon comes
    // after a slash, so it does not mark a scheme and the path is still completed. An empty path
    // stays empty instead of turning into the bare host.
    const Case cases[] = {
        {"a/b.png", "https://dynamic.example/a/b.png", "https://static.example/a/b.png"},
        {"/a/b.png", "https://dynamic.example/a/b.png", "https://static.example/a/b.png"},
        {"http://other/x", "http://other/x", "http://other/x"},
        {"https://other/x", "https://other/x", "https://other/x"},
        // Another scheme stays as written, for the address gate to judge.
        {"mailto:desk@fair.example", "mailto:desk@fair.example", "mailto:desk@fair.example"},
        {"javascript:x", "javascript:x", "javascript:x"},
        {"a/b:c.png", "https://dynamic.example/a/b:c.png", "https://static.example/a/b:c.png"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // The path is streamed into the failure message, since the line number alone would not
        // tell which row failed.
        EXPECT_EQ(proxy->dynamicUrl(c.path), c.dynamic) << c.path;
        EXPECT_EQ(proxy->staticUrl(c.path), c.staticUrl) << c.path;
    }
}

namespace {
struct GoodFeature : BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.GoodFeature")
public:
    void registerProxies() override { journal << "good proxies"; }
    void registerCommands() override { journal << "good commands"; }
    // The mediator registered here is the visible proof that the pass reached this feature.
    void registerMediators(QWidget*) override
    {
        ApplicationFacade::getInstance()->registerMediator(std::make_shared<RecordingMediator>("good"));
    }
};
// Fails in the mediators phase only, with a text that is not the not-implemented marker, so the
// error is logged and not thrown on.
struct FailingFeature : BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.FailingFeature")
public:
    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget*) override { throw std::runtime_error("view missing"); }
};
// Overrides no phase, so each one falls through to the throwing default in BaseSimpleCommand.
struct LazyFeature : BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.LazyFeature")
};
struct InitAll : vx::platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.InitAll")
protected:
    void initializeMacroCommand() override
    {
        // The failing feature comes first on purpose for the test: if its error escaped,
        // GoodFeature would not run and its mediator would be missing.
        addSubCommand(CommandClass::of<FailingFeature>());
        addSubCommand(CommandClass::of<GoodFeature>());
    }
};

// Keeps the formatted lines in memory so that a test can compare them as text.
class LineCollector : public vx::platform::logging::LineFormattingTarget {
public:
    QStringList lines;

protected:
    void internalLog(const QString& line, const vx::platform::logging::LogEvent&) override { lines << line; }
};
} // namespace

// A feature whose mediators fail is logged under its own class, and the pass goes on.
TEST_F(ApplicationFacadeFixture, FailingPhaseIsLoggedAndPassGoesOn)
{
    auto collector = std::make_shared<LineCollector>();
    // Puts the logger's category, here the qualified class name of the failing feature, at the
    // front of the line.
    collector->includeCategory = true;
    vx::platform::logging::Log::addTarget(collector);
    facade->registerCommand(InfraControlNotificationNames::REGISTER_MEDIATORS, CommandClass::of<InitAll>());
    QWidget frame;
    // The body is a QPointer<QWidget> because that is the type the REGISTER_MEDIATORS handler in
    // BaseSimpleCommand takes; a plain QWidget* would be a different type.
    facade->sendNotification(InfraControlNotificationNames::REGISTER_MEDIATORS, QPointer<QWidget>(&frame));
    // Taken off before the checks, because a failing ASSERT_EQ returns from the test at once and
    // would leave the collector attached for later tests.
    vx::platform::logging::Log::removeTarget(collector);

    EXPECT_TRUE(facade->hasMediator("good"));
    ASSERT_EQ(collector->lines.size(), 1);
    // The logged pattern is "Could not register {0} stack:{1}", with {0} filled by the phase
    // "mediators" and {1} by the exception's text "view missing".
    EXPECT_EQ(collector->lines[0],
              "com.kestrova.test.FailingFeature Could not register mediators stack:view missing");
}

// A phase left unimplemented ends the pass with "Not implemented".
TEST_F(ApplicationFacadeFixture, UnimplementedPhaseRaisesNotImplemented)
{
    facade->registerCommand(InfraControlNotificationNames::REGISTER_PROXIES, CommandClass::of<LazyFeature>());
    try {
        facade->sendNotification(InfraControlNotificationNames::REGISTER_PROXIES);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // The inherited registerProxies() throws the long NOT_IMPLEMENTED marker; execute()
        // recognises it and throws this short text instead, which leaves the command uncaught.
        EXPECT_STREQ(e.what(), "Not implemented");
    }
}

namespace {
struct AlertingCommand : BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.AlertingCommand")
public:
    // Overrides execute() itself, so the three registration phases play no part. Only the message
    // is passed, which leaves the other five arguments to their defaults.
    void execute(const Notification&) override { createAlertWindow("Saved"); }
};
struct AlertWatcher : Mediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.AlertWatcher")
public:
    std::shared_ptr<AlertWindowNotificationPayload> seen;
    AlertWatcher() : Mediator("alerts") {}
    // One table serves both the list of interests and the dispatch, so a notification added here
    // is listened for and handled without a second place to change. It is static and shared by all
    // watchers, so the handler gets its object as self.
    static const vx::platform::mvc::NotificationTable<AlertWatcher>& notifications()
    {
        static const auto table = vx::platform::mvc::NotificationTable<AlertWatcher>().on(
            InfraControlNotificationNames::OPEN_ALERT_WINDOW,
            [](AlertWatcher& self, const std::shared_ptr<AlertWindowNotificationPayload>& alert) { self.seen = alert; });
        return table;
    }
    QStringList listNotificationInterests() const override { return notifications().names(*this); }
    void handleNotification(const Notification& n) override { notifications().dispatch(*this, n); }
};
} // namespace

// createAlertWindow sends the alert notification with the defaults filled in.
TEST_F(ApplicationFacadeFixture, CreateAlertWindowSendsPayloadWithDefaults)
{
    auto watcher = std::make_shared<AlertWatcher>();
    // The watcher has to be registered before "alert" is sent, or nothing would be there to keep
    // the payload.
    facade->registerMediator(watcher);
    facade->registerCommand("alert", CommandClass::of<AlertingCommand>());
    facade->sendNotification("alert");
    // Asserted, not merely expected, because the lines below dereference the payload.
    ASSERT_TRUE(watcher->seen);
    EXPECT_EQ(watcher->seen->message, "Saved");
    // isNull() is stricter than isEmpty(): it holds for a default QString but not for an empty
    // literal, so it shows that no label was given.
    EXPECT_TRUE(watcher->seen->label.isNull());
    EXPECT_TRUE(watcher->seen->icon);
    EXPECT_TRUE(watcher->seen->title.isNull());
    EXPECT_FALSE(watcher->seen->html);
    // The first alternative of AlertPicture means that neither an address nor an image was chosen.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(watcher->seen->alternativeImage));
}
