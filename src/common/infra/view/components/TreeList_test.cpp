#include "common/infra/view/components/TreeList.h"

#include "testsupport/ScopedVirtualClock.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vx::infra;

namespace {

TreeNodePtr node(QVariant id, const QString& name, QList<TreeNodePtr> children = {})
{
    return std::make_shared<PlainTreeNode>(QVariantHash{{"id", id}, {"name", name}}, std::move(children));
}

// venue(1) > hall A(2) > booth alpha(3) > stand x(4), stand y(5)
//                      > booth beta(6)
//          > hall B(7) > booth Alpha two(8)
struct Tree {
    TreeNodePtr x = node(4, "Stand X");
    TreeNodePtr y = node(5, "Stand Y");
    TreeNodePtr alpha = node(3, "Booth alpha", {x, y});
    TreeNodePtr beta = node(6, "Booth Beta");
    TreeNodePtr hallA = node(2, "Hall A", {alpha, beta});
    TreeNodePtr two = node(8, "Booth ALPHA two");
    TreeNodePtr hallB = node(7, "Hall B", {two});
    TreeNodePtr venue = node(1, "Venue", {hallA, hallB});

    TreeNodePtr byId(int id) const
    {
        for (const auto& n : {x, y, alpha, beta, hallA, two, hallB, venue}) {
            if (n->property("id").toInt() == id)
                return n;
        }
        return nullptr;
    }
};

QString rows(const FlatTreeArrayList& list)
{
    QStringList out;
    for (int i = 0; i < list.length(); ++i)
        out << list.nodeAt(i)->property("id").toString();
    return out.join(' ');
}

// Records the list's events as "+id" and "-id", with the row count at the time.
struct EventLog {
    QStringList entries;
    explicit EventLog(FlatTreeArrayList& list)
    {
        list.addEventListener(TreeListEvent::ADD_ITEM, nullptr, [this, &list](vx::platform::ui::Event& e) {
            entries << "+" + static_cast<TreeListEvent&>(e).item->property("id").toString() + "@"
                           + QString::number(list.length());
        });
        list.addEventListener(TreeListEvent::REMOVE_ITEM, nullptr, [this, &list](vx::platform::ui::Event& e) {
            entries << "-" + static_cast<TreeListEvent&>(e).item->property("id").toString() + "@"
                           + QString::number(list.length());
        });
    }
    QString text() const { return entries.join(' '); }
};

} // namespace

// The first rows of a wrapped and an unwrapped tree, and their depths.
TEST(FlatTreeArrayList, TopLevelRowsAndDepthsForBothRootForms)
{
    Tree t;
    FlatTreeArrayList wrapped(t.venue);
    EXPECT_EQ(rows(wrapped), "1");
    EXPECT_EQ(wrapped.getItemDepth(t.venue), 1);
    EXPECT_EQ(wrapped.getItemDepth(t.x), 4);

    FlatTreeArrayList bare(t.venue, "id", false);
    EXPECT_EQ(rows(bare), "2 7");
    EXPECT_EQ(bare.getItemDepth(t.hallA), 1);
    EXPECT_EQ(bare.getItemDepth(t.x), 3);
    // A node that was not in the tree when the list was made.
    EXPECT_EQ(bare.getItemDepth(node(99, "new")), 0);
}

// Sequences of opens and closes: the rows that result and the events raised
// (each "+id@n" / "-id@n" with the row count when it was raised).
TEST(FlatTreeArrayList, OpenAndCloseTable)
{
    struct Case {
        const char* name;
        QList<int> ops; // positive opens, negative closes
        const char* rows;
        const char* events; // of the last operation only
    };
    const Case cases[] = {
        {"open the root", {1}, "1 2 7", "+2@2 +7@3"},
        {"open an open node changes nothing", {1, 1}, "1 2 7", ""},
        {"close a closed node changes nothing", {1, -2}, "1 2 7", ""},
        {"a hidden node opened raises nothing", {3}, "1", ""},
        {"an open hidden child shows with its parent", {3, 1, 2}, "1 2 3 4 5 6 7", "+3@4 +4@5 +5@6 +6@7"},
        {"closing removes the branch, each event before its row goes", {1, 2, 3, -2}, "1 2 7",
         "-3@7 -4@6 -5@5 -6@4"},
        {"reopening restores the open descendants", {1, 2, 3, -2, 2}, "1 2 3 4 5 6 7", "+3@4 +4@5 +5@6 +6@7"},
        {"closing the root removes everything below", {1, 2, 7, -1}, "1", "-2@6 -3@5 -6@4 -7@3 -8@2"},
    };
    for (const Case& c : cases) {
        Tree t;
        FlatTreeArrayList list(t.venue);
        for (int i = 0; i < c.ops.size(); ++i) {
            std::unique_ptr<EventLog> log;
            if (i == c.ops.size() - 1)
                log = std::make_unique<EventLog>(list);
            const int op = c.ops[i];
            if (op > 0)
                list.openItem(t.byId(op));
            else
                list.closeItem(t.byId(-op));
            if (log) {
                EXPECT_EQ(log->text(), QString(c.events)) << c.name;
            }
        }
        EXPECT_EQ(rows(list), QString(c.rows)) << c.name;
    }
}

// The open list is compared exactly, taken by reference on reset, and a
// reset rebuilds without events.
TEST(FlatTreeArrayList, ResetTakesTheOpenListItself)
{
    Tree t;
    FlatTreeArrayList list(t.venue);
    EventLog log(list);
    auto open = std::make_shared<QVariantList>(QVariantList{"1", 2});
    list.reset(open);
    // "1" is a text, the root's identifier the number 1.
    EXPECT_EQ(rows(list), "1");
    EXPECT_FALSE(list.isItemOpen(t.venue));
    EXPECT_TRUE(list.isItemOpen(t.hallA));
    open->append(1);
    EXPECT_TRUE(list.isItemOpen(t.venue));
    list.reset(open);
    EXPECT_EQ(rows(list), "1 2 3 6 7");
    EXPECT_EQ(log.text(), "");
    list.reset();
    EXPECT_EQ(rows(list), "1");
}

// The name filter lists matches in tree order at depth 0 and keeps the open marks.
TEST(FlatTreeArrayList, FilterTable)
{
    struct Case {
        const char* filter;
        const char* rows;
    };
    const Case cases[] = {
        {"ALPHA", "3 8"},
        {"booth", "3 6 8"},
        {"stand y", "5"},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        Tree t;
        FlatTreeArrayList list(t.venue);
        list.openItem(t.venue);
        list.filterByName(c.filter);
        EXPECT_TRUE(list.isFiltered()) << c.filter;
        EXPECT_EQ(rows(list), QString(c.rows)) << c.filter;
        EXPECT_EQ(list.getItemDepth(t.alpha), 0) << c.filter;
        list.filterByName({});
        EXPECT_FALSE(list.isFiltered());
        EXPECT_EQ(rows(list), "1 2 7") << c.filter;
        EXPECT_EQ(list.getItemDepth(t.alpha), 3);
    }
}

// Depth-first search: what is called back, in which order, and the result.
TEST(TreeList, DfsTable)
{
    struct Case {
        const char* name;
        QVariant value;
        const char* key;
        bool ancestors;
        bool all;
        bool result;
        const char* calls; // "node<parent" in call order
    };
    Tree t;
    auto tagged = [&](const TreeNodePtr& n, const QString& tag) {
        static_cast<PlainTreeNode&>(*n).setProperty("tag", tag);
    };
    tagged(t.y, "hit");
    tagged(t.two, "hit");
    const Case cases[] = {
        {"no match", 42, "id", false, false, false, ""},
        {"number matches its text", "4", "id", false, false, true, "4<3"},
        {"text matches its number", QString("5"), "id", false, false, true, "5<3"},
        {"ancestors up to the start", 4, "id", true, false, true, "4<3 3<2 2<1 1<"},
        {"first match only", "hit", "tag", false, false, true, "5<3"},
        // The start node is called back once for each of its branches that holds a match.
        {"every match with every ancestor", "hit", "tag", true, true, true, "5<3 3<2 2<1 1< 8<7 7<1 1<"},
        {"every match, no ancestors", "hit", "tag", false, true, true, "5<3 8<7"},
        {"a match's children are not searched", 3, "id", false, true, true, "3<2"},
    };
    for (const Case& c : cases) {
        QStringList calls;
        const bool result = TreeList::dfs(
            c.value, c.key, t.venue, nullptr,
            [&](const TreeNodePtr& n, const TreeNodePtr& p) {
                calls << n->property("id").toString() + "<" + (p ? p->property("id").toString() : QString());
            },
            c.ancestors, c.all);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(calls.join(' '), QString(c.calls)) << c.name;
    }
}

// Closing the branch of the selected row keeps the node as the selection;
// reopening selects its row again one frame later. Neither is a change a
// listener hears of: the selection is the same node throughout, and a
// listener that moves the attendee to the selected place would otherwise
// go back to it each time its branch folds.
TEST(TreeList, KeepsTheSelectionAcrossCloseAndReopen)
{
    vx::test::ScopedVirtualClock clock;
    Tree t;
    FlatTreeArrayList list(t.venue);
    TreeList view;
    view.setDataProvider(&list);
    list.openItem(t.venue);
    list.openItem(t.hallA);
    view.setSelectedItem(t.alpha);
    ASSERT_EQ(view.selectedIndex(), 2);
    QStringList changes;
    view.addEventListener(QString::fromLatin1(vx::platform::ui::List::CHANGE), &view, [&](vx::platform::ui::Event&) {
        const auto selected = view.selectedItem();
        changes << (selected ? selected->property(QStringLiteral("name")).toString() : QStringLiteral("none"));
    });

    list.closeItem(t.hallA);
    EXPECT_EQ(view.selectedIndex(), -1);
    EXPECT_EQ(view.selectedItem(), t.alpha);

    list.openItem(t.hallA);
    EXPECT_EQ(view.selectedItem(), t.alpha);
    clock.runPending();
    EXPECT_EQ(view.selectedIndex(), 2);
    EXPECT_EQ(view.selectedItem(), t.alpha);
    EXPECT_EQ(changes, QStringList()) << "folding and unfolding chose nothing";

    // Once re-selected it is no longer kept: clearing the selection clears it.
    view.setSelectedIndex(-1);
    EXPECT_EQ(view.selectedItem(), nullptr);
}
