#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

#include <QPoint>
#include <gtest/gtest.h>

using namespace vx::platform::mvc;

namespace {

// A base and a subclass, each with its own table; the subclass hands what it
// does not know to the base, and shadows the base where both know a name.
class BaseHandler {
public:
    virtual ~BaseHandler() = default;
    virtual void handle(const Notification& n)
    {
        static const auto table = NotificationTable<BaseHandler>()
                                      .on("shared", [](BaseHandler& self) { self.seen << "base:shared"; })
                                      .on("baseOnly", &BaseHandler::baseOnly);
        if (!table.dispatch(*this, n))
            seen << "unhandled:" + n.getName();
    }
    QStringList seen;

protected:
    void baseOnly() { seen << "base:baseOnly"; }
};

class Derived : public BaseHandler {
public:
    explicit Derived(QString key = {}) : key(std::move(key)) {}

    static const NotificationTable<Derived>& table()
    {
        static const auto table =
            NotificationTable<Derived>()
                .on("plain", &Derived::plain)
                .on("whole", &Derived::whole)
                .on("text", &Derived::text)
                .on({"point", "spot"}, &Derived::point)
                .on("number", [](Derived& self, const int& n) { self.seen << "number:" + QString::number(n); })
                .on("shared", [](Derived& self, const Notification& n) { self.seen << "derived:" + n.getName(); })
                .onNameOf([](const Derived& self) { return "closed_" + self.key; }, &Derived::plain)
                .on("inherited", &Derived::baseOnly) // a member of the base
                .otherwise([](Derived& self, const Notification& n) { self.BaseHandler::handle(n); });
        return table;
    }
    void handle(const Notification& n) override { table().dispatch(*this, n); }

    QString key;

private:
    void plain() { seen << "plain"; }
    void whole(const Notification& n) { seen << "whole:" + n.getType(); }
    void text(const QString& body) { seen << "text:" + body; }
    void point(QPoint at) { seen << QStringLiteral("point:%1,%2").arg(at.x()).arg(at.y()); }
};

} // namespace

// Each handler form gets what it asks for; a body is read as the handler's
// own parameter type.
TEST(NotificationTable, HandlerFormsGetTheirArguments)
{
    Derived d;
    d.handle(Notification("plain", QString("ignored")));
    d.handle(Notification("whole", {}, "kind"));
    d.handle(Notification("text", QString("hello")));
    d.handle(Notification("point", QPoint(1, 2)));
    d.handle(Notification("spot", QPoint(3, 4)));
    d.handle(Notification("inherited"));
    d.handle(Notification("number", 9));
    EXPECT_EQ(d.seen, QStringList({"plain", "whole:kind", "text:hello", "point:1,2", "point:3,4", "base:baseOnly",
                                   "number:9"}));
}

// A body of another type than the handler reads fails loudly, and no handler runs.
TEST(NotificationTable, WrongBodyTypeThrows)
{
    Derived d;
    EXPECT_THROW(d.handle(Notification("text", 42)), BodyTypeError);
    EXPECT_THROW(d.handle(Notification("point")), BodyTypeError);
    EXPECT_THROW(d.handle(Notification("number", 9.0)), BodyTypeError);
    EXPECT_TRUE(d.seen.isEmpty());
}

// A name the subclass has no entry for goes to the base's handling; a name
// both know is the subclass's alone.
TEST(NotificationTable, SubclassFallsBackToItsBase)
{
    Derived d;
    d.handle(Notification("shared"));
    d.handle(Notification("nobody"));
    BaseHandler b;
    b.handle(Notification("shared"));
    b.handle(Notification("baseOnly"));
    b.handle(Notification("plain"));
    EXPECT_EQ(d.seen, QStringList({"derived:shared", "unhandled:nobody"}));
    EXPECT_EQ(b.seen, QStringList({"base:shared", "base:baseOnly", "unhandled:plain"}));
    // Without a fallback the table reports that it did not handle the name.
    const auto bare = NotificationTable<BaseHandler>().on("x", [](BaseHandler&) {});
    EXPECT_FALSE(bare.dispatch(b, Notification("y")));
    EXPECT_TRUE(bare.dispatch(b, Notification("x")));
}

// The names come in the order written, each once, with an instance's own
// name computed for that instance.
TEST(NotificationTable, NamesInOrderWithInstanceNames)
{
    Derived first("7");
    Derived second("8");
    EXPECT_EQ(Derived::table().names(first),
              QStringList({"plain", "whole", "text", "point", "spot", "number", "shared", "closed_7", "inherited"}));
    second.handle(Notification("closed_7"));
    second.handle(Notification("closed_8"));
    EXPECT_EQ(second.seen, QStringList({"unhandled:closed_7", "plain"}));
}

namespace {
class TableMediator : public Mediator {
    VX_QUALIFIED_CLASS("test.TableMediator")
public:
    TableMediator() : Mediator("table") {}
    QStringList listNotificationInterests() const override { return table().names(*this); }
    void handleNotification(const Notification& n) override { table().dispatch(*this, n); }
    QStringList seen;

private:
    static const NotificationTable<TableMediator>& table()
    {
        static const auto table = NotificationTable<TableMediator>()
                                      .on("b", [](TableMediator& self) { self.seen << "b"; })
                                      .on("a", &TableMediator::a);
        return table;
    }
    void a(const int& n) { seen << "a:" + QString::number(n); }
};

class TestFacade : public Facade {
    friend class Facade;
};
} // namespace

// A mediator whose interests are its table hears exactly those names.
TEST(NotificationTable, MediatorInterestsAreTheTable)
{
    const auto facade = Facade::create<TestFacade>();
    const auto mediator = std::make_shared<TableMediator>();
    facade->registerMediator(mediator);
    EXPECT_EQ(mediator->listNotificationInterests(), QStringList({"b", "a"}));
    facade->sendNotification("a", 5);
    facade->sendNotification("c");
    facade->sendNotification("b");
    EXPECT_EQ(mediator->seen, QStringList({"a:5", "b"}));
}

namespace {
const Message<QString> TITLE{QStringLiteral("title")};
const Message<int> COUNT{QStringLiteral("count")};
const Message<None> CLOSE{QStringLiteral("close")};

class TypedMediator : public Mediator {
    VX_QUALIFIED_CLASS("test.TypedMediator")
public:
    TypedMediator() : Mediator("typed") {}
    QStringList listNotificationInterests() const override { return table().names(*this); }
    void handleNotification(const Notification& n) override { table().dispatch(*this, n); }
    QStringList seen;

    static const NotificationTable<TypedMediator>& table()
    {
        static const auto table = NotificationTable<TypedMediator>()
                                      .on(TITLE, &TypedMediator::title)
                                      .on(COUNT, [](TypedMediator& self, int n) { self.seen << "count:" + QString::number(n); })
                                      .on(CLOSE, [](TypedMediator& self) { self.seen << "close"; });
        return table;
    }

private:
    void title(const QString& text) { seen << "title:" + text; }
};

// What the compiler takes and refuses: a typed send takes exactly the body
// type, or nothing for a message without one; a typed handler takes the body
// type or nothing, never the notification.
using Table = NotificationTable<TypedMediator>;
struct Handlers {
    void text(const QString&) {}
    void number(double) {}
    void whole(const Notification&) {}
};
static_assert(sendable<Message<QString>, QString>);
static_assert(sendable<Message<QString>, const QString&>);
static_assert(sendable<Message<None>>);
static_assert(!sendable<Message<QString>>);
static_assert(!sendable<Message<QString>, const char*>);
static_assert(!sendable<Message<double>, int>);
static_assert(!sendable<Message<None>, int>);
static_assert(!sendable<Message<int>, int, QString>);
static_assert(Table::hears<QString, void (TypedMediator::*)(const QString&)>);
static_assert(Table::hears<int, decltype([](TypedMediator&, const int&) {})>);
static_assert(Table::hears<int, decltype([](TypedMediator&) {})>);
static_assert(!Table::hears<None, decltype([](TypedMediator&, const None&) {})>);
static_assert(!Table::hears<int, decltype([](TypedMediator&, double) {})>);
static_assert(!Table::hears<QString, decltype([](TypedMediator&, const Notification&) {})>);
static_assert(!Table::hears<QString, decltype([](TypedMediator&, const auto&) {})>);
static_assert(isMessage<const Message<int>&> && !isMessage<QString>);
} // namespace

// A typed message is its name: the same string, usable wherever a name is.
TEST(TypedMessage, IsItsNameByteForByte)
{
    const Message<QString> message{QStringLiteral("a.b_c\"d")};
    const QString& asName = message;
    EXPECT_EQ(asName, QStringLiteral("a.b_c\"d"));
    EXPECT_EQ(&asName, &message.name());
    EXPECT_EQ(TypedMediator::table().names(TypedMediator()), QStringList({"title", "count", "close"}));
}

// A typed send reaches the mediator's typed handlers and a typed observer,
// in registration order; the same name sent the old way reaches them too,
// and a body of another type sent that way fails loudly with no handler run.
TEST(TypedMessage, SendAndHearByBodyType)
{
    const auto facade = Facade::create<TestFacade>();
    const auto mediator = std::make_shared<TypedMediator>();
    QStringList order;
    facade->registerMediator(mediator);
    facade->registerObserver(TITLE, &order, [&](const QString& text) { order << "observer:" + text; });
    facade->registerObserver(CLOSE, &order, [&] { order << "observer:close"; });

    facade->sendNotification(TITLE, QStringLiteral("hello"));
    facade->sendNotification(COUNT, 3);
    facade->sendNotification(CLOSE);
    mediator->sendNotification(TITLE, QString("again"));
    facade->sendNotification(QStringLiteral("count"), 4);
    EXPECT_EQ(mediator->seen, QStringList({"title:hello", "count:3", "close", "title:again", "count:4"}));
    EXPECT_EQ(order, QStringList({"observer:hello", "observer:close", "observer:again"}));

    EXPECT_THROW(facade->sendNotification(QStringLiteral("count"), 4.0), BodyTypeError);
    EXPECT_THROW(facade->sendNotification(QStringLiteral("title")), BodyTypeError);
    EXPECT_EQ(mediator->seen.size(), 5);

    facade->removeObserver(TITLE, &order);
    facade->sendNotification(TITLE, QStringLiteral("gone"));
    EXPECT_EQ(order.last(), "observer:again");
}
