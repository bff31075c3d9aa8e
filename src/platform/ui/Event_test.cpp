#include "platform/ui/CallLater.h"
#include "platform/ui/Component.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

// root (Component) > plain (QWidget) > middle (Component) > leaf (Component)
struct Tree {
    Component root;
    QWidget* plain = new QWidget(&root);
    Component* middle = new Component(plain);
    Component* leaf = new Component(middle);
    QStringList heard;

    void listenAll(const QString& type)
    {
        root.addEventListener(type, &root, [this](Event& e) { heard << "root:" + e.currentTarget()->objectName(); });
        middle->addEventListener(type, middle, [this](Event& e) { heard << "middle:" + e.currentTarget()->objectName(); });
        leaf->addEventListener(type, leaf, [this](Event&) { heard << "leaf"; });
    }
    Tree()
    {
        root.setObjectName("root");
        middle->setObjectName("middle");
    }
};

} // namespace

// A bubbling event reaches the target, then every Component ancestor in
// order, skipping plain widgets; a non-bubbling one stays at its target.
TEST(Event, BubblesThroughComponentAncestorsOnly)
{
    Tree tree;
    tree.listenAll("ping");
    EXPECT_TRUE(tree.leaf->dispatchEvent("ping", true));
    EXPECT_EQ(tree.heard, QStringList({"leaf", "middle:middle", "root:root"}));

    tree.heard.clear();
    tree.leaf->dispatchEvent("ping", false);
    EXPECT_EQ(tree.heard, QStringList({"leaf"}));
}

// Listeners see the dispatching component as target all the way up.
TEST(Event, TargetStaysTheDispatcher)
{
    Tree tree;
    QObject* seen = nullptr;
    tree.root.addEventListener("ping", &tree.root, [&](Event& e) { seen = e.target(); });
    tree.leaf->dispatchEvent("ping", true);
    EXPECT_EQ(seen, tree.leaf);
}

// stopPropagation lets the current component's other listeners finish but
// no ancestor hears the event; stopImmediatePropagation ends it at once.
TEST(Event, StoppingEndsPropagation)
{
    Tree tree;
    tree.middle->addEventListener("ping", tree.middle, [&](Event& e) {
        tree.heard << "middle-1";
        e.stopPropagation();
    });
    tree.listenAll("ping");
    EXPECT_FALSE(tree.leaf->dispatchEvent("ping", true));
    EXPECT_EQ(tree.heard, QStringList({"leaf", "middle-1", "middle:middle"}));

    Tree other;
    other.leaf->addEventListener("ping", other.leaf, [&](Event& e) {
        other.heard << "first";
        e.stopImmediatePropagation();
    });
    other.listenAll("ping");
    other.leaf->dispatchEvent("ping", true);
    EXPECT_EQ(other.heard, QStringList({"first"}));
}

// A listener whose owner is gone is never called, and does not count.
TEST(Event, ListenersDieWithTheirOwners)
{
    Component source;
    int calls = 0;
    auto* owner = new QObject;
    source.addEventListener("ping", owner, [&](Event&) { ++calls; });
    auto weakOwner = std::make_shared<int>(1);
    source.addEventListener("ping", std::weak_ptr<void>(weakOwner), [&](Event&) { ++calls; });

    source.dispatchEvent("ping");
    EXPECT_EQ(calls, 2);

    delete owner;
    weakOwner.reset();
    source.dispatchEvent("ping");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(source.hasEventListener("ping"));
}

// A listener may destroy the dispatcher or remove a later listener; the
// dispatch then ends or skips it without touching freed memory.
TEST(Event, ListenersMayDestroyOrRemoveDuringDispatch)
{
    auto* source = new Component;
    int later = 0;
    source->addEventListener("close", source, [&](Event&) { delete source; });
    source->addEventListener("close", nullptr, [&](Event&) { ++later; });
    source->dispatchEvent("close");
    EXPECT_EQ(later, 0);

    Component other;
    ListenerId second = 0;
    other.addEventListener("ping", &other, [&](Event&) { other.removeEventListener(second); });
    second = other.addEventListener("ping", &other, [&](Event&) { ++later; });
    other.dispatchEvent("ping");
    EXPECT_EQ(later, 0);
}

// An ancestor destroyed by a listener on the way up is skipped.
TEST(Event, AncestorDestroyedOnTheWayIsSkipped)
{
    Tree tree;
    auto* outer = new Component(tree.leaf);
    Component* doomed = tree.middle;
    tree.leaf->addEventListener("ping", tree.leaf, [&](Event&) { tree.heard << "leaf"; });
    outer->addEventListener("ping", outer, [&](Event&) {
        tree.heard << "outer";
        // Reparent the leaf first so that deleting the middle does not delete the dispatcher.
        tree.leaf->setParent(&tree.root);
        delete doomed;
    });
    tree.root.addEventListener("ping", &tree.root, [&](Event&) { tree.heard << "root"; });
    outer->dispatchEvent("ping", true);
    EXPECT_EQ(tree.heard, QStringList({"outer", "leaf", "root"}));
}

// Bodies are type-exact: reading one as another type fails loudly.
TEST(Event, BodyIsTypeExact)
{
    Event event("data", false, QString("text"));
    EXPECT_EQ(event.dataAs<QString>(), "text");
    EXPECT_THROW(event.dataAs<int>(), std::bad_any_cast);
}

// A deferred call runs on the next frame, and not at all once its context is gone.
TEST(CallLater, RunsNextFrameUnlessContextDied)
{
    vx::test::ScopedVirtualClock clock;
    int runs = 0;
    Component alive;
    auto* doomed = new Component;
    alive.callLater([&] { ++runs; });
    callLater(doomed, [&] { runs += 10; });
    EXPECT_EQ(runs, 0);
    delete doomed;
    clock.runPending();
    EXPECT_EQ(runs, 1);
}
