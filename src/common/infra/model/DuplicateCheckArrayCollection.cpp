#include "common/infra/model/DuplicateCheckArrayCollection.h"

#include <algorithm>

namespace vx::infra {

using vx::platform::collections::ChangeKind;
using vx::platform::collections::CollectionChange;
using vx::platform::collections::ListCollection;
using vx::platform::collections::PropertyChange;

DuplicateCheckArrayCollection::DuplicateCheckArrayCollection(CheckArrayCollection* source, int moduloNumber,
                                                             QObject* parent)
    : CheckArrayCollection(source ? source->toList() : QVariantList(), parent), _moduloNumber(moduloNumber)
{
    fillUp();
    // The copy is the connection's context, so destroying it ends the following.
    if (source)
        connect(source, &ListCollection::collectionChanged, this, &DuplicateCheckArrayCollection::follow);
}

DuplicateCheckArrayCollection::~DuplicateCheckArrayCollection() = default;

void DuplicateCheckArrayCollection::removeAll()
{
    CheckArrayCollection::removeAll();
    _fillers = 0;
}

void DuplicateCheckArrayCollection::follow(const CollectionChange& change)
{
    switch (change.kind) {
    case ChangeKind::Add: {
        // Inside the real part, so that the fillers stay at the end even when
        // the copy has drifted from the source.
        int position = std::clamp(change.location, 0, length() - _fillers);
        for (const QVariant& item : change.items) {
            const int before = length();
            addItemAt(item, position);
            if (length() > before)
                ++position;
        }
        fillUp();
        return;
    }
    case ChangeKind::Remove:
        for (const QVariant& item : change.items)
            removeItem(item);
        fillUp();
        return;
    case ChangeKind::Replace:
    case ChangeKind::Update:
        for (const PropertyChange& update : change.updates)
            itemUpdated(update.source, update.property, update.oldValue, update.newValue);
        return;
    case ChangeKind::Move:
    case ChangeKind::Refresh:
    case ChangeKind::Reset:
        return;
    }
}

void DuplicateCheckArrayCollection::fillUp()
{
    if (_moduloNumber <= 0)
        return;
    const int real = length() - _fillers;
    const int wanted = (_moduloNumber - real % _moduloNumber) % _moduloNumber;
    while (_fillers < wanted) {
        ListCollection::addItemAt(QVariant(), length());
        ++_fillers;
    }
    while (_fillers > wanted) {
        removeItemAt(length() - 1);
        --_fillers;
    }
}

} // namespace vx::infra
