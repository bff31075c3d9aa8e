#include "platform/collections/ListCollection.h"

#include "platform/collections/ItemKey.h"

#include <algorithm>
#include <stdexcept>

namespace vx::platform::collections {

namespace {
int indexIn(const QVariantList& items, const QVariant& item)
{
    const ItemKey key = ItemKey::of(item);
    for (int i = 0; i < items.size(); ++i) {
        if (ItemKey::of(items.at(i)) == key)
            return i;
    }
    return -1;
}
} // namespace

ListCollection::ListCollection(QVariantList source, QObject* parent) : QObject(parent), _source(std::move(source))
{
}

ListCollection::~ListCollection() = default;

void ListCollection::checkRange(int index, int size)
{
    if (index < 0 || index >= size)
        throw std::out_of_range("index " + std::to_string(index) + " is out of range 0.." + std::to_string(size));
}

QVariant ListCollection::getItemAt(int index) const
{
    checkRange(index, length());
    return view().at(index);
}

int ListCollection::getItemIndex(const QVariant& item) const
{
    return indexIn(view(), item);
}

int ListCollection::getSourceItemIndex(const QVariant& item) const
{
    return indexIn(_source, item);
}

void ListCollection::addAll(const QVariantList& items)
{
    for (const QVariant& item : items)
        addItemAt(item, length());
}

void ListCollection::addItemAt(const QVariant& item, int index)
{
    checkRange(index, length() + 1);
    if (!_local) {
        _source.insert(index, item);
        notify({ChangeKind::Add, index, -1, {item}, {}});
        return;
    }
    // A sorted view decides the position itself; a filtered one puts the item
    // in the list before the item that the view shows at the index.
    int sourceIndex = _source.size();
    if (!_compare && index < _view.size()) {
        const int before = getSourceItemIndex(_view.at(index));
        if (before >= 0)
            sourceIndex = before;
    }
    _source.insert(sourceIndex, item);
    if (!passes(item))
        return;
    const int position = _compare ? sortedPosition(item) : index;
    _view.insert(position, item);
    notify({ChangeKind::Add, position, -1, {item}, {}});
}

QVariant ListCollection::removeItemAt(int index)
{
    checkRange(index, length());
    if (!_local) {
        const QVariant item = _source.takeAt(index);
        notify({ChangeKind::Remove, index, -1, {item}, {}});
        return item;
    }
    const QVariant item = _view.takeAt(index);
    const int sourceIndex = getSourceItemIndex(item);
    if (sourceIndex >= 0)
        _source.removeAt(sourceIndex);
    notify({ChangeKind::Remove, index, -1, {item}, {}});
    return item;
}

QVariant ListCollection::removeSourceItemAt(int index)
{
    checkRange(index, _source.size());
    const QVariant item = _source.takeAt(index);
    if (!_local) {
        notify({ChangeKind::Remove, index, -1, {item}, {}});
        return item;
    }
    const int position = indexIn(_view, item);
    if (position >= 0) {
        _view.removeAt(position);
        notify({ChangeKind::Remove, position, -1, {item}, {}});
    }
    return item;
}

void ListCollection::removeAll()
{
    if (_source.isEmpty() && _view.isEmpty())
        return;
    _source.clear();
    _view.clear();
    notify({ChangeKind::Reset, -1, -1, {}, {}});
}

QVariant ListCollection::setItemAt(const QVariant& item, int index)
{
    checkRange(index, length());
    const QVariant old = view().at(index);
    const PropertyChange replaced{item, QString::number(index), old, item};
    if (!_local) {
        _source[index] = item;
        notify({ChangeKind::Replace, index, -1, {item}, {replaced}});
        return old;
    }
    const int sourceIndex = getSourceItemIndex(old);
    if (sourceIndex >= 0)
        _source[sourceIndex] = item;
    _view[index] = item;
    notify({ChangeKind::Replace, index, -1, {item}, {replaced}});
    placeInView(item);
    return old;
}

void ListCollection::itemUpdated(const QVariant& item, const QString& property, const QVariant& oldValue,
                                 const QVariant& newValue)
{
    if (_local)
        placeInView(item);
    notify({ChangeKind::Update, getItemIndex(item), -1, {item}, {{item, property, oldValue, newValue}}});
}

void ListCollection::placeInView(const QVariant& item)
{
    const int position = indexIn(_view, item);
    if (position >= 0) {
        if (!passes(item)) {
            _view.removeAt(position);
            notify({ChangeKind::Remove, position, -1, {item}, {}});
        } else if (_compare) {
            _view.removeAt(position);
            const int target = sortedPosition(item);
            _view.insert(target, item);
            if (target != position)
                notify({ChangeKind::Move, target, position, {item}, {}});
        }
        return;
    }
    const int sourceIndex = getSourceItemIndex(item);
    if (sourceIndex < 0 || !passes(item))
        return;
    const int target = _compare ? sortedPosition(item) : filteredPosition(sourceIndex);
    _view.insert(target, item);
    notify({ChangeKind::Add, target, -1, {item}, {}});
}

int ListCollection::sortedPosition(const QVariant& item) const
{
    // After the items that sort equal, so that equal items keep their order.
    const auto at = std::upper_bound(_view.cbegin(), _view.cend(), item,
                                     [this](const QVariant& a, const QVariant& b) { return _compare(a, b) < 0; });
    return static_cast<int>(at - _view.cbegin());
}

int ListCollection::filteredPosition(int sourceIndex) const
{
    int position = 0;
    for (int i = 0; i < sourceIndex; ++i) {
        if (passes(_source.at(i)))
            ++position;
    }
    return std::min(position, static_cast<int>(_view.size()));
}

void ListCollection::setSource(QVariantList items)
{
    _source = std::move(items);
    if (_local)
        rebuildView();
    notify({ChangeKind::Reset, -1, -1, {}, {}});
}

void ListCollection::refresh()
{
    rebuildView();
    notify({ChangeKind::Refresh, -1, -1, {}, {}});
}

void ListCollection::rebuildView()
{
    _view.clear();
    _local = _filter || _compare;
    if (_local) {
        for (const QVariant& item : std::as_const(_source)) {
            if (passes(item))
                _view.append(item);
        }
        if (_compare) {
            std::stable_sort(_view.begin(), _view.end(),
                             [this](const QVariant& a, const QVariant& b) { return _compare(a, b) < 0; });
        }
    }
}

void ListCollection::notify(CollectionChange change)
{
    emit collectionChanged(change);
}

} // namespace vx::platform::collections
