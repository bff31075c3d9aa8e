#include "platform/collections/ItemKey.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace vx::platform::collections;

namespace {

struct Record {
    QString name;
    int rank = 0;
};

QVariant rec(const std::shared_ptr<Record>& r)
{
    return objectItem(r);
}

// Records every change a collection announces.
struct ChangeLog {
    explicit ChangeLog(ListCollection& collection)
    {
        QObject::connect(&collection, &ListCollection::collectionChanged,
                         [this](const CollectionChange& change) { changes.append(change); });
    }
    QList<CollectionChange> changes;
};

QVariantList numbers(std::initializer_list<int> values)
{
    QVariantList list;
    for (int v : values)
        list.append(v);
    return list;
}

} // namespace

// Numbers compare by value across types, texts by value, objects by identity,
// and a number never equals its text.
TEST(ItemKey, ComparesNumbersTextsByValueAndObjectsByIdentity)
{
    auto a = std::make_shared<Record>(Record{"a", 1});
    auto twin = std::make_shared<Record>(Record{"a", 1});
    EXPECT_TRUE(sameItem(7, 7.0));
    EXPECT_TRUE(sameItem(qint64(7), 7u));
    EXPECT_FALSE(sameItem(7, QStringLiteral("7")));
    EXPECT_TRUE(sameItem(QStringLiteral("x"), QStringLiteral("x")));
    EXPECT_FALSE(sameItem(true, 1));
    EXPECT_TRUE(sameItem(rec(a), rec(a)));
    EXPECT_FALSE(sameItem(rec(a), rec(twin)));
    EXPECT_TRUE(sameItem(QVariant(), QVariant()));
    EXPECT_EQ(qHash(ItemKey::of(7)), qHash(ItemKey::of(7.0)));
}

// An object held through a base and through its own type is one object; reading
// it back as another type fails loudly.
TEST(ObjectRef, IdentityIgnoresTheHoldingTypeAndReadsBackExactly)
{
    struct Base {
        virtual ~Base() = default;
        int b = 0;
    };
    struct Other {
        virtual ~Other() = default;
        int o = 0;
    };
    struct Both : Base, Other {};
    auto both = std::make_shared<Both>();
    const QVariant asOther = objectItem(std::static_pointer_cast<Other>(both));
    EXPECT_TRUE(sameItem(objectItem(std::static_pointer_cast<Base>(both)), asOther));
    EXPECT_EQ(itemObject<Other>(asOther).get(), static_cast<Other*>(both.get()));
    EXPECT_THROW(itemObject<Base>(asOther), std::bad_any_cast);
    EXPECT_THROW(itemObject<Base>(QVariant(3)), std::bad_any_cast);
    EXPECT_EQ(itemObject<Base>(QVariant()), nullptr);
    EXPECT_TRUE(isNullItem(objectItem(std::shared_ptr<Base>())));
}

// Adding, removing, replacing and emptying announce what changed where.
TEST(ListCollection, AnnouncesAddRemoveReplaceAndReset)
{
    ListCollection list(numbers({1, 2, 3}));
    ChangeLog log(list);

    list.addItemAt(9, 1);
    list.addItem(4);
    EXPECT_EQ(list.removeItemAt(0), QVariant(1));
    EXPECT_EQ(list.setItemAt(8, 0), QVariant(9));
    list.removeAll();

    ASSERT_EQ(log.changes.size(), 5);
    EXPECT_EQ(log.changes[0].kind, ChangeKind::Add);
    EXPECT_EQ(log.changes[0].location, 1);
    EXPECT_EQ(log.changes[1].location, 4);
    EXPECT_EQ(log.changes[2].kind, ChangeKind::Remove);
    EXPECT_EQ(log.changes[2].items, QVariantList{1});
    EXPECT_EQ(log.changes[3].kind, ChangeKind::Replace);
    ASSERT_EQ(log.changes[3].updates.size(), 1);
    EXPECT_EQ(log.changes[3].updates[0].oldValue, QVariant(9));
    EXPECT_EQ(log.changes[3].updates[0].newValue, QVariant(8));
    EXPECT_EQ(log.changes[4].kind, ChangeKind::Reset);
    EXPECT_EQ(list.length(), 0);
}

// Replacing the whole list is one reset, and a filtered view keeps filtering.
TEST(ListCollection, SetSourceReplacesEverythingInOneReset)
{
    ListCollection list(numbers({1, 2}));
    list.setFilterFunction([](const QVariant& v) { return v.toInt() > 2; });
    list.refresh();
    ChangeLog log(list);

    list.setSource(numbers({5, 1, 7}));

    ASSERT_EQ(log.changes.size(), 1);
    EXPECT_EQ(log.changes[0].kind, ChangeKind::Reset);
    EXPECT_EQ(list.source(), numbers({5, 1, 7}));
    EXPECT_EQ(list.toList(), numbers({5, 7}));
}

// Positions outside the view are range errors and change nothing.
TEST(ListCollection, RejectsPositionsOutsideTheView)
{
    ListCollection list(numbers({1, 2}));
    EXPECT_THROW(list.getItemAt(2), std::out_of_range);
    EXPECT_THROW(list.addItemAt(5, 3), std::out_of_range);
    EXPECT_THROW(list.removeItemAt(-1), std::out_of_range);
    EXPECT_THROW(list.setItemAt(5, 2), std::out_of_range);
    EXPECT_EQ(list.toList(), numbers({1, 2}));
}

// A filter takes effect at refresh; hidden items stay in the list, and adding
// or removing hidden items tells the view's followers nothing.
TEST(ListCollection, FilterHidesItemsFromTheViewOnly)
{
    ListCollection list(numbers({1, 2, 3, 4}));
    list.setFilterFunction([](const QVariant& v) { return v.toInt() % 2 == 0; });
    EXPECT_EQ(list.length(), 4);
    ChangeLog log(list);
    list.refresh();
    EXPECT_EQ(list.toList(), numbers({2, 4}));

    list.addItem(5);
    list.addItemAt(6, 1); // before the 4 the view shows at 1
    EXPECT_EQ(list.toList(), numbers({2, 6, 4}));
    EXPECT_EQ(list.source(), numbers({1, 2, 3, 6, 4, 5}));

    list.removeSourceItemAt(list.getSourceItemIndex(3));
    EXPECT_EQ(list.removeItemAt(0), QVariant(2));
    EXPECT_EQ(list.source(), numbers({1, 6, 4, 5}));

    ASSERT_EQ(log.changes.size(), 3);
    EXPECT_EQ(log.changes[0].kind, ChangeKind::Refresh);
    EXPECT_EQ(log.changes[1].kind, ChangeKind::Add);
    EXPECT_EQ(log.changes[1].location, 1);
    EXPECT_EQ(log.changes[2].kind, ChangeKind::Remove);
    EXPECT_EQ(log.changes[2].location, 0);

    list.setFilterFunction({});
    list.refresh();
    EXPECT_EQ(list.toList(), numbers({1, 6, 4, 5}));
}

// A sorted view places new items itself, moves an updated item to its new
// place, and drops it when an update makes the filter reject it.
TEST(ListCollection, SortedViewPlacesAddedAndUpdatedItems)
{
    auto a = std::make_shared<Record>(Record{"a", 3});
    auto b = std::make_shared<Record>(Record{"b", 1});
    auto c = std::make_shared<Record>(Record{"c", 2});
    ListCollection list({rec(a), rec(b), rec(c)});
    list.setSort([](const QVariant& x, const QVariant& y) {
        return itemObject<Record>(x)->rank - itemObject<Record>(y)->rank;
    });
    list.setFilterFunction([](const QVariant& v) { return itemObject<Record>(v)->rank >= 0; });
    list.refresh();
    auto names = [&] {
        QStringList out;
        for (const QVariant& v : list.toList())
            out << itemObject<Record>(v)->name;
        return out;
    };
    EXPECT_EQ(names(), QStringList({"b", "c", "a"}));

    ChangeLog log(list);
    auto d = std::make_shared<Record>(Record{"d", 2});
    list.addItemAt(rec(d), 0);
    EXPECT_EQ(names(), QStringList({"b", "c", "d", "a"}));
    ASSERT_EQ(log.changes.size(), 1);
    EXPECT_EQ(log.changes[0].location, 2);

    b->rank = 5;
    list.itemUpdated(rec(b), QStringLiteral("rank"), 1, 5);
    EXPECT_EQ(names(), QStringList({"c", "d", "a", "b"}));
    ASSERT_EQ(log.changes.size(), 3);
    EXPECT_EQ(log.changes[1].kind, ChangeKind::Move);
    EXPECT_EQ(log.changes[1].oldLocation, 0);
    EXPECT_EQ(log.changes[1].location, 3);
    EXPECT_EQ(log.changes[2].kind, ChangeKind::Update);
    ASSERT_EQ(log.changes[2].updates.size(), 1);
    EXPECT_EQ(log.changes[2].updates[0].property, "rank");
    EXPECT_TRUE(sameItem(log.changes[2].updates[0].source, rec(b)));

    c->rank = -1;
    list.itemUpdated(rec(c));
    EXPECT_EQ(names(), QStringList({"d", "a", "b"}));
    EXPECT_EQ(list.source().size(), 4);
    c->rank = 4;
    list.itemUpdated(rec(c));
    EXPECT_EQ(names(), QStringList({"d", "a", "c", "b"}));
}

// The list model follows every kind of change and stays a valid model for
// item views, showing the collection's view row by row.
TEST(ListCollectionModel, FollowsEveryKindOfChange)
{
    ListCollection list(numbers({5, 3, 8}));
    ListCollectionModel model(&list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto rows = [&] {
        QVariantList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r), ListCollectionModel::ItemRole);
        return out;
    };
    auto expectInStep = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(rows(), list.toList());
    };

    list.addItemAt(1, 0);
    expectInStep("add");
    list.removeItemAt(2);
    expectInStep("remove");
    list.setItemAt(4, 1);
    expectInStep("replace");
    list.setSort([](const QVariant& x, const QVariant& y) { return x.toInt() - y.toInt(); });
    list.refresh();
    expectInStep("refresh");
    list.setItemAt(9, 0); // replaced, then moved to the end
    expectInStep("move");
    list.itemUpdated(9);
    expectInStep("update");
    list.removeAll();
    expectInStep("reset");
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole), QVariant());

    list.addItem(QStringLiteral("text"));
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), "text");
}
