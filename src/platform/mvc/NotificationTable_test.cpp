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
