#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

namespace vx::platform::collections {

enum class ChangeKind { Add, Remove, Replace, Update, Move, Refresh, Reset };

// One changed property of an item (update), or one replaced item (replace:
// the old item in oldValue, the new one in newValue and source).
struct PropertyChange {
    QVariant source;
    QString property;
    QVariant oldValue;
    QVariant newValue;
};

// What changed in a collection's view. Locations are positions in the view.
struct CollectionChange {
    ChangeKind kind = ChangeKind::Refresh;
    int location = -1; // add, remove, replace: the first item; move: the new position
    int oldLocation = -1; // move: the former position
    QVariantList items; // the items added, removed, replaced, updated or moved
    QList<PropertyChange> updates; // update and replace
};

// An ordered list of items with a view that may be filtered and sorted. A
// filter or sort takes effect at the next refresh, as list controls expect;
// until then the view follows the list. Items are compared as ItemKey says:
// objects (ObjectRef) by identity, numbers and texts by value.
class ListCollection : public QObject {
    Q_OBJECT

public:
    using FilterFunction = std::function<bool(const QVariant&)>;
    // Negative, zero or positive, like a three-way comparison.
    using CompareFunction = std::function<int(const QVariant&, const QVariant&)>;

    explicit ListCollection(QVariantList source = {}, QObject* parent = nullptr);
    ~ListCollection() override;

    // The view.
    int length() const { return view().size(); }
    // Throws std::out_of_range outside the view.
    QVariant getItemAt(int index) const;
    int getItemIndex(const QVariant& item) const;
    bool contains(const QVariant& item) const { return getItemIndex(item) >= 0; }
    QVariantList toList() const { return view(); }

    void addItem(const QVariant& item) { addItemAt(item, length()); }
    void addAll(const QVariantList& items);
    // Index 0 to length; throws std::out_of_range otherwise.
    virtual void addItemAt(const QVariant& item, int index);
    // Throws std::out_of_range outside the view.
    virtual QVariant removeItemAt(int index);
    virtual void removeAll();
    // Replaces the whole list at once: one reset instead of a change per item.
    void setSource(QVariantList items);
    // Replaces the item at a view position and returns the old one.
    virtual QVariant setItemAt(const QVariant& item, int index);
    // Tells the followers that a property of the item changed; a filtered or
    // sorted view places the item anew.
    virtual void itemUpdated(const QVariant& item, const QString& property = {}, const QVariant& oldValue = {},
                             const QVariant& newValue = {});

    // The underlying list, whatever the view shows.
    const QVariantList& source() const { return _source; }
    int getSourceItemIndex(const QVariant& item) const;
    // Removes from the list; the view loses the item too when it shows it.
    QVariant removeSourceItemAt(int index);

    void setFilterFunction(FilterFunction filter) { _filter = std::move(filter); }
    const FilterFunction& filterFunction() const { return _filter; }
    void setSort(CompareFunction compare) { _compare = std::move(compare); }
    const CompareFunction& sort() const { return _compare; }
    // Applies the filter and sort in force (or drops the view's own order
    // when there are none) and announces a refresh.
    void refresh();

signals:
    void collectionChanged(const vx::platform::collections::CollectionChange& change);

protected:
    void notify(CollectionChange change);

private:
    const QVariantList& view() const { return _local ? _view : _source; }
    bool passes(const QVariant& item) const { return !_filter || _filter(item); }
    int sortedPosition(const QVariant& item) const;
    int filteredPosition(int sourceIndex) const;
    void rebuildView();
    void placeInView(const QVariant& item);
    static void checkRange(int index, int size);

    QVariantList _source;
    QVariantList _view; // filtered and sorted items, while _local
    bool _local = false;
    FilterFunction _filter;
    CompareFunction _compare;
};

} // namespace vx::platform::collections
