#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/DuplicateCheckArrayCollection.h"

#include "platform/collections/ObjectRef.h"

#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::collections::ChangeKind;
using vx::platform::collections::CollectionChange;
using vx::platform::collections::ListCollection;
using vx::platform::collections::objectItem;

namespace {

struct Visitor {
    QString name;
};

QVariantList range(int from, int to)
{
    QVariantList items;
    for (int i = from; i <= to; ++i)
        items.append(i);
    return items;
}

int nullCount(const ListCollection& list)
{
    const QVariantList items = list.toList();
    return static_cast<int>(std::count_if(items.cbegin(), items.cend(), [](const QVariant& v) { return !v.isValid(); }));
}

} // namespace

// A present number is not added twice, whichever way it comes in; removing
// it makes it absent, and a second removal reports false.
TEST(CheckArrayCollection, HoldsAnItemOnlyOnce)
{
    CheckArrayCollection list;
    list.addItem(7);
    list.addItem(7.0);
    list.addItemAt(7, 0);
    list.addAll({7, 8});
    EXPECT_EQ(list.toList(), QVariantList({7, 8}));
    EXPECT_TRUE(list.isExists(7));
    EXPECT_FALSE(list.isExists(QStringLiteral("7")));
    EXPECT_TRUE(list.removeItem(7));
    EXPECT_FALSE(list.isExists(7));
    EXPECT_FALSE(list.removeItem(7));
    EXPECT_EQ(list.toList(), QVariantList({8}));
}

// Objects are members by identity: an equal-looking other object is another item.
TEST(CheckArrayCollection, ObjectsAreMembersByIdentity)
{
    auto ann = std::make_shared<Visitor>(Visitor{"Ann"});
    auto annAgain = std::make_shared<Visitor>(Visitor{"Ann"});
    CheckArrayCollection list({objectItem(ann)});
    list.addItem(objectItem(ann));
    list.addItem(objectItem(annAgain));
    EXPECT_EQ(list.length(), 2);
    EXPECT_TRUE(list.removeItem(objectItem(ann)));
    EXPECT_FALSE(list.isExists(objectItem(ann)));
    EXPECT_TRUE(list.isExists(objectItem(annAgain)));
}

// Nulls are held as often as they are added and never count as present.
TEST(CheckArrayCollection, NullsAreNeverRecorded)
{
    CheckArrayCollection list;
    for (int i = 0; i < 3; ++i)
        list.addItem(QVariant());
    EXPECT_EQ(list.length(), 3);
    EXPECT_FALSE(list.isExists(QVariant()));
    EXPECT_FALSE(list.removeItem(QVariant()));
}

// Duplicates given to the constructor stay; removing by position drops the
// record; a negative position changes nothing, one past the end is an error.
TEST(CheckArrayCollection, RemovesByPosition)
{
    CheckArrayCollection list({1, 2, 1});
    EXPECT_EQ(list.length(), 3);
    EXPECT_EQ(list.removeItemAt(-1), QVariant());
    EXPECT_EQ(list.length(), 3);
    EXPECT_THROW(list.removeItemAt(3), std::out_of_range);
    EXPECT_EQ(list.removeItemAt(1), QVariant(2));
    EXPECT_FALSE(list.isExists(2));
    list.addItem(2);
    EXPECT_EQ(list.toList(), QVariantList({1, 1, 2}));
    list.removeAll();
    EXPECT_EQ(list.length(), 0);
    EXPECT_FALSE(list.isExists(1));
}

// With a filter hiding an item, removing that item takes exactly it out of
// the list and leaves every shown item where it was.
TEST(CheckArrayCollection, RemovingAHiddenItemLeavesTheViewAlone)
{
    CheckArrayCollection list(range(1, 5));
    list.setFilterFunction([](const QVariant& v) { return v.toInt() != 3; });
    list.refresh();
    QList<CollectionChange> changes;
    QObject::connect(&list, &ListCollection::collectionChanged,
                     [&](const CollectionChange& change) { changes.append(change); });

    EXPECT_TRUE(list.removeItem(3));
    EXPECT_EQ(list.toList(), QVariantList({1, 2, 4, 5}));
    EXPECT_EQ(list.source(), QVariantList({1, 2, 4, 5}));
    EXPECT_FALSE(list.isExists(3));
    EXPECT_TRUE(changes.isEmpty());

    EXPECT_TRUE(list.removeItem(4));
    EXPECT_EQ(list.toList(), QVariantList({1, 2, 5}));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].location, 2);
}

// Update notices pass only for present items.
TEST(CheckArrayCollection, UpdateNoticesPassOnlyForPresentItems)
{
    CheckArrayCollection list({1});
    int updates = 0;
    QObject::connect(&list, &ListCollection::collectionChanged, [&](const CollectionChange& change) {
        if (change.kind == ChangeKind::Update)
            ++updates;
    });
    list.itemUpdated(2, "p");
    EXPECT_EQ(updates, 0);
    list.itemUpdated(1, "p");
    EXPECT_EQ(updates, 1);
}

// The copy fills up to whole pages as the source grows and shrinks.
TEST(DuplicateCheckArrayCollection, FillsUpToWholePages)
{
    CheckArrayCollection source(range(1, 7));
    DuplicateCheckArrayCollection copy(&source, 6);
    EXPECT_EQ(copy.length(), 12);
    EXPECT_EQ(nullCount(copy), 5);

    source.removeItem(7);
    EXPECT_EQ(copy.length(), 6);
    EXPECT_EQ(nullCount(copy), 0);

    source.removeItem(6);
    EXPECT_EQ(copy.length(), 6);
    EXPECT_EQ(nullCount(copy), 1);
    EXPECT_EQ(copy.toList().mid(0, 5), range(1, 5));

    for (int i = 1; i <= 5; ++i)
        source.removeItem(i);
    EXPECT_EQ(copy.length(), 0);

    CheckArrayCollection empty;
    EXPECT_EQ(DuplicateCheckArrayCollection(&empty, 6).length(), 0);
}

// Without a page size the copy follows but never fills.
TEST(DuplicateCheckArrayCollection, PageSizeZeroNeverFills)
{
    CheckArrayCollection source(range(1, 7));
    DuplicateCheckArrayCollection copy(&source);
    source.addItem(8);
    source.removeItem(1);
    EXPECT_EQ(copy.toList(), range(2, 8));
}

// An item added to the source at a position lands there in the copy, before
// the fillers, also at the source's end.
TEST(DuplicateCheckArrayCollection, InsertsAtTheSourcePositionBeforeTheFillers)
{
    CheckArrayCollection source(range(1, 4));
    DuplicateCheckArrayCollection copy(&source, 3);
    source.addItemAt(9, 2);
    EXPECT_EQ(copy.toList(), QVariantList({1, 2, 9, 3, 4, QVariant()}));
    source.addItem(5);
    EXPECT_EQ(copy.toList(), QVariantList({1, 2, 9, 3, 4, 5}));
}

// The copy starts in the order of the source's view, passes updates only for
// items it holds, and ignores the source being emptied.
TEST(DuplicateCheckArrayCollection, CopiesTheViewAndFollowsUpdatesButNotResets)
{
    CheckArrayCollection source(range(1, 3));
    source.setSort([](const QVariant& a, const QVariant& b) { return b.toInt() - a.toInt(); });
    source.refresh();
    DuplicateCheckArrayCollection copy(&source);
    EXPECT_EQ(copy.toList(), QVariantList({3, 2, 1}));

    QStringList updated;
    QObject::connect(&copy, &ListCollection::collectionChanged, [&](const CollectionChange& change) {
        if (change.kind == ChangeKind::Update)
            updated << change.updates.first().property;
    });
    copy.removeItem(2);
    source.itemUpdated(2, "gone");
    source.itemUpdated(3, "kept");
    EXPECT_EQ(updated, QStringList({"kept"}));

    source.removeAll();
    EXPECT_EQ(copy.toList(), QVariantList({3, 1}));
}

// Destroying the copy ends the following: later source changes are harmless.
TEST(DuplicateCheckArrayCollection, StopsFollowingWhenDestroyed)
{
    CheckArrayCollection source(range(1, 2));
    auto copy = std::make_unique<DuplicateCheckArrayCollection>(&source, 4);
    QPointer<DuplicateCheckArrayCollection> watch(copy.get());
    copy.reset();
    EXPECT_TRUE(watch.isNull());
    source.addItem(3);
    source.removeItem(1);
    EXPECT_EQ(source.toList(), QVariantList({2, 3}));
}
