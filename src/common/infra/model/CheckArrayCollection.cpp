/*
 * Keeps a set of item keys beside the list, so membership is answered without searching it.
 * Additions and removals change both: a key is recorded after the base class has taken the item
 * and dropped when the item goes. A null key is never stored.
 */
#include "common/infra/model/CheckArrayCollection.h"

namespace vx::infra {

using vx::platform::collections::ItemKey;
using vx::platform::collections::ListCollection;

CheckArrayCollection::CheckArrayCollection(QVariantList items, QObject* parent)
    : ListCollection(std::move(items), parent)
{
    // The base constructor does not go through addItemAt, so {1, 2, 1} keeps three items and
    // records two keys.
    for (const QVariant& item : source())
        record(item);
}

CheckArrayCollection::~CheckArrayCollection() = default;

void CheckArrayCollection::record(const QVariant& item)
{
    const ItemKey key = ItemKey::of(item);
    if (!key.isNull())
        _present.insert(key);
}

void CheckArrayCollection::addItemAt(const QVariant& item, int index)
{
    if (isExists(item))
        return;
    ListCollection::addItemAt(item, index);
    record(item);
}

bool CheckArrayCollection::removeItem(const QVariant& item)
{
    if (!isExists(item))
        return false;
    // Searches the view only, so an item hidden by a filter gives a negative position and is
    // handled below.
    const int position = getItemIndex(item);
    if (position >= 0) {
        removeItemAt(position);
        return true;
    }
    _present.remove(ItemKey::of(item));
    // Hidden by a filter: it is still in the underlying list.
    const int sourceIndex = getSourceItemIndex(item);
    if (sourceIndex >= 0)
        removeSourceItemAt(sourceIndex);
    return true;
}

QVariant CheckArrayCollection::removeItemAt(int index)
{
    if (index < 0)
        return {};
    // Comes first because an index past the end throws here, before the set is touched.
    const QVariant item = ListCollection::removeItemAt(index);
    _present.remove(ItemKey::of(item));
    return item;
}

void CheckArrayCollection::removeAll()
{
    ListCollection::removeAll();
    _present.clear();
}

bool CheckArrayCollection::isExists(const QVariant& item) const
{
    const ItemKey key = ItemKey::of(item);
    return !key.isNull() && _present.contains(key);
}

void CheckArrayCollection::itemUpdated(const QVariant& item, const QString& property, const QVariant& oldValue,
                                       const QVariant& newValue)
{
    if (isExists(item))
        ListCollection::itemUpdated(item, property, oldValue, newValue);
}

} // namespace vx::infra
