#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>

namespace vx::platform::collections {

class ListCollection;
struct CollectionChange;

// Shows a collection's view to an item view. It keeps its own copy of the
// rows, so that the view is told of every change before and after it, as
// item views require, although the collection announces changes afterwards.
class ListCollectionModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The item itself, for delegates that paint records.
    static constexpr int ItemRole = Qt::UserRole + 1;

    explicit ListCollectionModel(ListCollection* collection, QObject* parent = nullptr);
    ~ListCollectionModel() override;

    ListCollection* collection() const { return _collection; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void follow(const CollectionChange& change);
    void reload();

    QPointer<ListCollection> _collection;
    QVariantList _rows;
};

} // namespace vx::platform::collections
