#include "platform/collections/ListCollectionModel.h"

#include "platform/collections/ItemKey.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"

namespace vx::platform::collections {

ListCollectionModel::ListCollectionModel(ListCollection* collection, QObject* parent)
    : QAbstractListModel(parent), _collection(collection)
{
    if (!collection)
        return;
    _rows = collection->toList();
    connect(collection, &ListCollection::collectionChanged, this, &ListCollectionModel::follow);
    connect(collection, &QObject::destroyed, this, [this] {
        beginResetModel();
        _rows.clear();
        endResetModel();
    });
}

ListCollectionModel::~ListCollectionModel() = default;

int ListCollectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant ListCollectionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= _rows.size())
        return {};
    const QVariant& item = _rows.at(index.row());
    if (role == ItemRole)
        return item;
    if (role == Qt::DisplayRole) {
        if (item.metaType() == QMetaType::fromType<ObjectRef>())
            return {};
        return item.toString();
    }
    return {};
}

QHash<int, QByteArray> ListCollectionModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ItemRole, "item");
    return names;
}

void ListCollectionModel::reload()
{
    beginResetModel();
    _rows = _collection ? _collection->toList() : QVariantList();
    endResetModel();
}

void ListCollectionModel::follow(const CollectionChange& change)
{
    const int count = static_cast<int>(change.items.size());
    switch (change.kind) {
    case ChangeKind::Add:
        if (count == 0 || change.location < 0 || change.location > _rows.size())
            return reload();
        beginInsertRows({}, change.location, change.location + count - 1);
        for (int i = 0; i < count; ++i)
            _rows.insert(change.location + i, change.items.at(i));
        endInsertRows();
        return;
    case ChangeKind::Remove:
        if (count == 0 || change.location < 0 || change.location + count > _rows.size())
            return reload();
        beginRemoveRows({}, change.location, change.location + count - 1);
        _rows.remove(change.location, count);
        endRemoveRows();
        return;
    case ChangeKind::Move: {
        const int from = change.oldLocation;
        const int to = change.location;
        if (from < 0 || to < 0 || from >= _rows.size() || to >= _rows.size())
            return reload();
        // The destination row is counted before the move.
        if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
            return reload();
        _rows.move(from, to);
        endMoveRows();
        return;
    }
    case ChangeKind::Replace:
        if (change.location < 0 || change.location >= _rows.size() || count == 0)
            return reload();
        _rows[change.location] = change.items.first();
        emit dataChanged(index(change.location), index(change.location));
        return;
    case ChangeKind::Update:
        for (const QVariant& item : change.items) {
            for (int row = 0; row < _rows.size(); ++row) {
                if (sameItem(_rows.at(row), item))
                    emit dataChanged(index(row), index(row));
            }
        }
        return;
    case ChangeKind::Refresh:
    case ChangeKind::Reset:
        reload();
        return;
    }
}

} // namespace vx::platform::collections
