#include "platform/mvc/Facade.h"

#include <gtest/gtest.h>

using namespace vx::platform::mvc;

namespace {
QStringList journal;

class TestFacade : public Facade {
    friend class Facade;
};

struct CountingCommand : SimpleCommand {
    VX_QUALIFIED_CLASS("test.CountingCommand")
public:
    static inline int instances = 0;
    int ownExecutions = 0;
    CountingCommand() { ++instances; }
    void execute(const Notification& n) override
    {
        ++ownExecutions;
        journal << "count:" + n.getName() + ":" + QString::number(ownExecutions);
    }
};

struct FirstSub : SimpleCommand {
    VX_QUALIFIED_CLASS("test.FirstSub")
public:
    void execute(const Notification&) override { journal << "first"; }
};
struct SecondSub : SimpleCommand {
    VX_QUALIFIED_CLASS("test.SecondSub")
public:
    void execute(const Notification& n) override
    {
        journal << "second:" + n.bodyAs<QString>();
        sendNotification("fromSub");
    }
};
struct Macro : MacroCommand {
    VX_QUALIFIED_CLASS("test.Macro")
protected:
    void initializeMacroCommand() override
    {
        addSubCommand(CommandClass::of<FirstSub>());
        addSubCommand(CommandClass::of<SecondSub>());
    }
};

struct Watcher : Mediator {
    VX_QUALIFIED_CLASS("test.Watcher")
public:
    QStringList interests;
    std::function<void(const Notification&)> react;
    Watcher(QString name, QStringList interests) : Mediator(std::move(name)), interests(std::move(interests)) {}
    QStringList listNotificationInterests() const override { return interests; }
    void handleNotification(const Notification& n) override
    {
        journal << getMediatorName() + ":" + n.getName();
        if (react)
            react(n);
    }
    void onRegister() override { journal << "registered:" + getMediatorName(); }
    void onRemove() override { journal << "removed:" + getMediatorName(); }
};

struct Store : Proxy {
    VX_QUALIFIED_CLASS("test.Store")
public:
    using Proxy::Proxy;
};

struct FacadeFixture : ::testing::Test {
    std::shared_ptr<TestFacade> facade = Facade::create<TestFacade>();
    void SetUp() override { journal.clear(); }
};
} // namespace

// Each notification runs a new command instance.
TEST_F(FacadeFixture, NewCommandInstancePerNotification)
{
    CountingCommand::instances = 0;
    facade->registerCommand("go", CommandClass::of<CountingCommand>());
    facade->sendNotification("go");
    facade->sendNotification("go");
    EXPECT_EQ(CountingCommand::instances, 2);
    EXPECT_EQ(journal, QStringList({"count:go:1", "count:go:1"}));
    EXPECT_EQ(facade->commandFor("go").toString(), "test.CountingCommand");
}

// A typed message binds commands by its name: a new command for each send,
// a macro's sub-commands in order with the typed body.
TEST_F(FacadeFixture, TypedMessagesRunTheirCommands)
{
    const Message<None> go{QStringLiteral("go")};
    const Message<QString> macro{QStringLiteral("macro")};
    CountingCommand::instances = 0;
    facade->registerCommand(go, CommandClass::of<CountingCommand>());
    facade->registerCommand(macro, CommandClass::of<Macro>());
    facade->sendNotification(go);
    facade->sendNotification(go);
    facade->sendNotification(macro, QStringLiteral("typed"));
    EXPECT_EQ(CountingCommand::instances, 2);
    EXPECT_TRUE(facade->hasCommand(QStringLiteral("macro")));
    EXPECT_EQ(journal, QStringList({"count:go:1", "count:go:1", "first", "second:typed"}));
}

// A macro runs its sub-commands in order with the same notification, and they can notify.
TEST_F(FacadeFixture, MacroRunsSubCommandsInOrder)
{
    facade->registerCommand("macro", CommandClass::of<Macro>());
    auto watcher = std::make_shared<Watcher>("w", QStringList{"fromSub"});
    facade->registerMediator(watcher);
    facade->sendNotification("macro", QString("body"));
    EXPECT_EQ(journal, QStringList({"registered:w", "first", "second:body", "w:fromSub"}));
}

// Observers are told in registration order; one registered during notification waits for the next.
TEST_F(FacadeFixture, ObserversInOrderOverACopy)
{
    auto a = std::make_shared<Watcher>("a", QStringList{"n"});
    auto b = std::make_shared<Watcher>("b", QStringList{"n"});
    auto late = std::make_shared<Watcher>("late", QStringList{"n"});
    a->react = [&](const Notification&) {
        if (!facade->hasMediator("late"))
            facade->registerMediator(late);
        facade->removeMediator("b");
    };
    facade->registerMediator(a);
    facade->registerMediator(b);
    journal.clear();
    facade->sendNotification("n");
    // b was removed by a, but the copy of the list still tells it this once.
    EXPECT_EQ(journal, QStringList({"a:n", "registered:late", "removed:b", "b:n"}));
    journal.clear();
    facade->sendNotification("n");
    EXPECT_EQ(journal, QStringList({"a:n", "late:n"}));
}

// Removing a mediator stops its notifications and calls its hook; removing twice yields none.
TEST_F(FacadeFixture, MediatorRemoval)
{
    auto w = std::make_shared<Watcher>("w", QStringList{"n"});
    facade->registerMediator(w);
    EXPECT_EQ(facade->retrieveMediator("w"), w);
    EXPECT_EQ(facade->removeMediator("w"), w);
    EXPECT_EQ(facade->removeMediator("w"), nullptr);
    facade->sendNotification("n");
    EXPECT_EQ(journal, QStringList({"registered:w", "removed:w"}));
}

// Proxies are found by name and as their type; registering a name again replaces.
TEST_F(FacadeFixture, ProxyRegistry)
{
    auto first = std::make_shared<Store>("s", 1);
    auto second = std::make_shared<Store>("s", 2);
    facade->registerProxy(first);
    facade->registerProxy(second);
    EXPECT_EQ(facade->retrieveProxyAs<Store>("s"), second);
    EXPECT_TRUE(facade->hasProxy("s"));
    EXPECT_EQ(facade->removeProxy("s"), second);
    EXPECT_FALSE(facade->hasProxy("s"));
    EXPECT_EQ(facade->removeProxy("s"), nullptr);
}

// A registered proxy talks to the facade that registered it.
TEST_F(FacadeFixture, RegisteredObjectsUseTheirFacade)
{
    auto store = std::make_shared<Store>("s");
    facade->registerProxy(store);
    auto w = std::make_shared<Watcher>("w", QStringList{"ping"});
    facade->registerMediator(w);
    store->sendNotification("ping");
    EXPECT_EQ(journal.last(), "w:ping");
    EXPECT_EQ(store->facade(), facade);
}

// A provider is found by the name it was registered under, on its own facade
// only; a later registration replaces it, a removed one is gone.
TEST_F(FacadeFixture, ProvidersByName)
{
    using Maker = std::function<int()>;
    EXPECT_EQ(facade->retrieveProviderAs<Maker>("maker"), nullptr);
    facade->registerProvider("maker", Maker([] { return 1; }));
    facade->registerProvider("maker", Maker([] { return 2; }));
    ASSERT_NE(facade->retrieveProviderAs<Maker>("maker"), nullptr);
    EXPECT_EQ((*facade->retrieveProviderAs<Maker>("maker"))(), 2);
    EXPECT_EQ(Facade::create<TestFacade>()->retrieveProviderAs<Maker>("maker"), nullptr);
    facade->removeProvider("maker");
    EXPECT_FALSE(facade->hasProvider("maker"));
    EXPECT_EQ(facade->retrieveProviderAs<Maker>("maker"), nullptr);
}

// A provider retrieved as another type fails loudly, naming both types.
TEST_F(FacadeFixture, ProvidersAreTypeExact)
{
    facade->registerProvider("maker", std::function<int()>([] { return 1; }));
    try {
        facade->retrieveProviderAs<std::function<long()>>("maker");
        FAIL() << "no error";
    } catch (const ProviderTypeError& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains("maker")) << error.what();
        EXPECT_TRUE(QString::fromStdString(error.what()).contains("std::function<long ()>")) << error.what();
    }
}

// Bodies are type-exact: the wrong type fails loudly.
TEST(Notification, BodiesAreTypeExact)
{
    Notification n("n", 42);
    EXPECT_EQ(n.bodyAs<int>(), 42);
    EXPECT_TRUE(n.bodyIs<int>());
    EXPECT_THROW(n.bodyAs<long>(), BodyTypeError);
    EXPECT_THROW(Notification("e").bodyAs<QString>(), BodyTypeError);
    EXPECT_FALSE(Notification("e").hasBody());
}

// Removing a command unbinds it.
TEST_F(FacadeFixture, RemoveCommandUnbinds)
{
    facade->registerCommand("go", CommandClass::of<CountingCommand>());
    facade->removeCommand("go");
    EXPECT_FALSE(facade->hasCommand("go"));
    facade->sendNotification("go");
    EXPECT_TRUE(journal.isEmpty());
}

namespace {
struct ReadSettings {
    static inline int reads = 0;
    QString host = QStringLiteral("default");
    static ReadSettings fromEnvironment()
    {
        ++reads;
        return {QStringLiteral("read")};
    }
};
struct PlainFacts {
    int count = 3;
};
} // namespace

// A context reads each settings type from the environment once, on first
// ask, and hands out that one slot until a value is set in its place; a type
// without a reader starts from its defaults.
TEST(ClientContext, ReadsOnceAndKeepsOneSlotPerType)
{
    ReadSettings::reads = 0;
    ClientContext context;
    EXPECT_FALSE(context.has<ReadSettings>());
    EXPECT_EQ(context.get<ReadSettings>().host, QStringLiteral("read"));
    context.get<ReadSettings>().host = QStringLiteral("changed");
    EXPECT_EQ(context.get<ReadSettings>().host, QStringLiteral("changed"));
    EXPECT_EQ(ReadSettings::reads, 1);
    context.set(ReadSettings{QStringLiteral("set")});
    EXPECT_EQ(context.get<ReadSettings>().host, QStringLiteral("set"));
    EXPECT_EQ(ReadSettings::reads, 1);
    EXPECT_EQ(context.get<PlainFacts>().count, 3);

    ClientContext other;
    EXPECT_EQ(other.get<ReadSettings>().host, QStringLiteral("read"));
    EXPECT_EQ(ReadSettings::reads, 2);
}

// The facade answers the context handed to it, and one of its own without.
TEST_F(FacadeFixture, AnswersTheContextHandedIn)
{
    facade->context().get<PlainFacts>().count = 7;
    auto handed = std::make_shared<ClientContext>();
    facade->setContext(handed);
    EXPECT_EQ(&facade->context(), handed.get());
    EXPECT_EQ(facade->context().get<PlainFacts>().count, 3);
    facade->setContext(nullptr);
    EXPECT_NE(&facade->context(), handed.get());
}
