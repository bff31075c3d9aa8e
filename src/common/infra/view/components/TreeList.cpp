#include "common/infra/view/components/TreeList.h"

#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"

namespace vx::infra {

namespace {

// Equality as the owners' data compares: a number equals its text.
bool looseEquals(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid() || a.isNull() || b.isNull())
        return false;
    const auto isNumber = [](const QVariant& v) {
        return v.typeId() != QMetaType::QString && v.canConvert<double>() && v.typeId() != QMetaType::Bool;
    };
    if (isNumber(a) || isNumber(b)) {
        bool okA = false;
        bool okB = false;
        const double x = a.toString().trimmed().toDouble(&okA);
        const double y = b.toString().trimmed().toDouble(&okB);
        return okA && okB && x == y;
    }
    return a.toString() == b.toString();
}

} // namespace

TreeList::TreeList(QWidget* parent) : List(parent) {}

TreeList::~TreeList() = default;

void TreeList::setDataProvider(FlatTreeArrayList* list)
{
    if (_list) {
        for (platform::ui::ListenerId id : std::as_const(_listeners))
            _list->removeEventListener(id);
    }
    _listeners.clear();
    _keptSelection.reset();
    _list = list;
    auto* old = _model;
    _model = list ? new platform::collections::ListCollectionModel(list, this) : nullptr;
    setModel(_model);
    delete old;
    if (!list)
        return;
    // Owned by this view, so the list never keeps the view alive.
    _listeners << list->addEventListener(TreeListEvent::ADD_ITEM, this, [this](platform::ui::Event& event) {
        itemAdded(static_cast<TreeListEvent&>(event).item);
    });
    _listeners << list->addEventListener(TreeListEvent::REMOVE_ITEM, this, [this](platform::ui::Event& event) {
        itemRemoved(static_cast<TreeListEvent&>(event).item);
    });
}

TreeNodePtr TreeList::selectedItem() const
{
    const int row = selectedIndex();
    if (row >= 0 && _list && row < _list->length())
        return _list->nodeAt(row);
    return _keptSelection;
}

void TreeList::setSelectedItem(const TreeNodePtr& node)
{
    setSelectedIndex(_list && node ? _list->rowOf(node) : -1);
}

void TreeList::itemRemoved(const TreeNodePtr& node)
{
    if (!node || node != selectedItem())
        return;
    _keptSelection = node;
    // The view would otherwise move the selection to a neighbouring row.
    // The node stays the selection, so listeners hear of no change.
    setSelectedIndexQuietly(-1);
}

void TreeList::itemAdded(const TreeNodePtr& node)
{
    if (!node || node != _keptSelection)
        return;
    // Selected on the next frame, once the list view has placed the row.
    callLater([this, node] {
        if (_keptSelection != node)
            return;
        _keptSelection.reset();
        setSelectedIndexQuietly(_list ? _list->rowOf(node) : -1);
    });
}

bool TreeList::dfs(const QVariant& value, const QString& key, const TreeNodePtr& node, const TreeNodePtr& parent,
                   const DfsCallback& callback, bool callOnAncestors, bool visitAll)
{
    if (!node)
        return false;
    if (looseEquals(node->property(key), value)) {
        callback(node, parent);
        return true;
    }
    bool found = false;
    for (const TreeNodePtr& child : node->children()) {
        if (!dfs(value, key, child, node, callback, callOnAncestors, visitAll))
            continue;
        found = true;
        if (callOnAncestors)
            callback(node, parent);
        if (!visitAll)
            return true;
    }
    return found;
}

} // namespace vx::infra
