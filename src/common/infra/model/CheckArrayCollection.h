#pragma once

#include "platform/collections/ItemKey.h"
#include "platform/collections/ListCollection.h"

#include <QSet>

namespace vx::infra {

// A list collection that holds no item twice and answers membership at once:
// objects by identity, numbers and texts by value. Null items are never
// recorded, so any number of them may be held and none counts as present.
class CheckArrayCollection : public vx::platform::collections::ListCollection {
    Q_OBJECT

public:
    // Holds the items in their order, duplicates included, each recorded.
    explicit CheckArrayCollection(QVariantList items = {}, QObject* parent = nullptr);
    ~CheckArrayCollection() override;

    // Does nothing when the item is present.
    void addItemAt(const QVariant& item, int index) override;
    // False, with no change, when the item is not present; removes it from the
    // view when the view shows it, otherwise from the underlying list.
    bool removeItem(const QVariant& item);
    // None for a negative index; a range error past the end.
    QVariant removeItemAt(int index) override;
    void removeAll() override;
    bool isExists(const QVariant& item) const;
    // Tells the followers only about present items.
    void itemUpdated(const QVariant& item, const QString& property = {}, const QVariant& oldValue = {},
                     const QVariant& newValue = {}) override;

private:
    void record(const QVariant& item);

    QSet<vx::platform::collections::ItemKey> _present;
};

} // namespace vx::infra
