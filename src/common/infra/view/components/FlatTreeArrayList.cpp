/*
 * Flattens a tree into list rows and keeps them in step as branches open and close. A full rebuild
 * walks the tree for either the open branches or the filter matches, while openItem and closeItem
 * patch the rows of one branch. Open state is a shared list of node ids, not a flag on the nodes,
 * and depths are computed once, in the constructor.
 */
#include "common/infra/view/components/FlatTreeArrayList.h"

#include "platform/collections/ItemKey.h"
#include "platform/collections/ObjectRef.h"

namespace vx::infra {

using platform::collections::itemObject;
using platform::collections::objectItem;
using platform::collections::sameItem;

TreeNode::~TreeNode() = default;

PlainTreeNode::PlainTreeNode(QVariantHash properties, QList<TreeNodePtr> children)
    : _properties(std::move(properties)), _children(std::move(children))
{
}

QVariant PlainTreeNode::property(const QString& name) const
{
    return _properties.value(name);
}

FlatTreeArrayList::FlatTreeArrayList(TreeNodePtr root, QString idProperty, bool wrapRoot, QObject* parent)
    : ListCollection({}, parent), EventDispatcher(this), _idProperty(std::move(idProperty)),
      _open(std::make_shared<QVariantList>())
{
    // The wrapper has no id, so it gets no depth entry and never becomes a row; the real root
    // below it gets depth 1. A null root gives an empty tree and no rows.
    if (wrapRoot && root)
        _root = std::make_shared<PlainTreeNode>(QVariantHash{}, QList<TreeNodePtr>{root});
    else
        _root = root ? root : std::make_shared<PlainTreeNode>();
    computeDepths(_root, 0);
    rebuild();
}

FlatTreeArrayList::~FlatTreeArrayList() = default;

QVariant FlatTreeArrayList::idOf(const TreeNodePtr& node) const
{
    return node ? node->property(_idProperty) : QVariant();
}

void FlatTreeArrayList::computeDepths(const TreeNodePtr& node, int depth)
{
    // Later nodes of a shared identifier overwrite earlier ones.
    const QVariant id = idOf(node);
    if (id.isValid())
        _depths.insert(id.toString(), depth);
    for (const TreeNodePtr& child : node->children()) {
        if (child)
            computeDepths(child, depth + 1);
    }
}

// Leaves out the node itself and does not ask whether it is open, which lets closeItem use it
// after the mark is gone. An open node inside a closed branch is skipped but keeps its mark, so
// its rows return when the branch opens again.
void FlatTreeArrayList::collectRows(const TreeNodePtr& node, QVariantList& out) const
{
    for (const TreeNodePtr& child : node->children()) {
        if (!child)
            continue;
        out.append(objectItem(child));
        if (isItemOpen(child))
            collectRows(child, out);
    }
}

void FlatTreeArrayList::collectMatches(const TreeNodePtr& node, QVariantList& out) const
{
    for (const TreeNodePtr& child : node->children()) {
        if (!child)
            continue;
        // The filter is already in lower case from filterByName, so lowering the name is enough to
        // ignore case.
        if (child->property(QStringLiteral("name")).toString().toLower().contains(_filter))
            out.append(objectItem(child));
        collectMatches(child, out);
    }
}

void FlatTreeArrayList::rebuild()
{
    QVariantList rows;
    if (_filter.isEmpty())
        collectRows(_root, rows);
    else
        collectMatches(_root, rows);
    setSource(std::move(rows));
}

void FlatTreeArrayList::reset(std::shared_ptr<QVariantList> openIdentifiers)
{
    _open = openIdentifiers ? std::move(openIdentifiers) : std::make_shared<QVariantList>();
    rebuild();
}

bool FlatTreeArrayList::isItemOpen(const TreeNodePtr& node) const
{
    const QVariant id = idOf(node);
    for (const QVariant& open : std::as_const(*_open)) {
        if (sameItem(open, id))
            return true;
    }
    return false;
}

void FlatTreeArrayList::openItem(const TreeNodePtr& node)
{
    if (!node || isItemOpen(node))
        return;
    _open->append(idOf(node));
    // While filtered the rows are the matches, not branches: the mark is
    // kept for when the filter goes.
    if (isFiltered())
        return;
    QVariantList rows;
    collectRows(node, rows);
    const int at = rowOf(node);
    if (at < 0)
        return; // shown open once an ancestor opens
    // Inserted top down right after the node: with the node at row 0 and two rows to add, they go
    // to 1 and 2. The event follows the insertion, so a listener finds the row in the list.
    for (int i = 0; i < rows.size(); ++i) {
        addItemAt(rows[i], at + 1 + i);
        TreeListEvent event(TreeListEvent::ADD_ITEM, itemObject<TreeNode>(rows[i]));
        dispatchEvent(event);
    }
}

void FlatTreeArrayList::closeItem(const TreeNodePtr& node)
{
    if (!node || !isItemOpen(node))
        return;
    const QVariant id = idOf(node);
    for (qsizetype i = 0; i < _open->size(); ++i) {
        if (sameItem(_open->at(i), id)) {
            _open->removeAt(i);
            break;
        }
    }
    if (isFiltered())
        return;
    QVariantList rows;
    collectRows(node, rows);
    const int at = rowOf(node);
    if (at < 0)
        return;
    // The rows below move up after each removal, so the index stays the same: a branch of three
    // rows under row 2 is removed by taking row 3 three times. The event precedes the removal,
    // while the node can still be read from its row. The length check stops the loop at the end of
    // the list.
    for (qsizetype i = 0; i < rows.size() && at + 1 < length(); ++i) {
        TreeListEvent event(TreeListEvent::REMOVE_ITEM, nodeAt(at + 1));
        dispatchEvent(event);
        removeItemAt(at + 1);
    }
}

int FlatTreeArrayList::getItemDepth(const TreeNodePtr& node) const
{
    if (isFiltered())
        return 0;
    const QVariant id = idOf(node);
    return id.isValid() ? _depths.value(id.toString(), 0) : 0;
}

void FlatTreeArrayList::filterByName(const QString& text)
{
    _filter = text.toLower();
    rebuild();
}

TreeNodePtr FlatTreeArrayList::nodeAt(int row) const
{
    return itemObject<TreeNode>(getItemAt(row));
}

int FlatTreeArrayList::rowOf(const TreeNodePtr& node) const
{
    return node ? getItemIndex(objectItem(node)) : -1;
}

} // namespace vx::infra
