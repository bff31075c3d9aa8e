#pragma once

#include "platform/collections/ListCollection.h"
#include "platform/ui/Event.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace vx::infra {

// A node of a tree that a FlatTreeArrayList shows: read-only access to its
// properties by name and to its children. Owners adapt their records to it.
class TreeNode {
public:
    virtual ~TreeNode();
    // An invalid value when the node has no such property.
    virtual QVariant property(const QString& name) const = 0;
    virtual QList<std::shared_ptr<TreeNode>> children() const = 0;
};

using TreeNodePtr = std::shared_ptr<TreeNode>;

// A node made of a property map and a list of children, for trees that are
// built rather than adapted.
class PlainTreeNode : public TreeNode {
public:
    explicit PlainTreeNode(QVariantHash properties = {}, QList<TreeNodePtr> children = {});

    QVariant property(const QString& name) const override;
    QList<TreeNodePtr> children() const override { return _children; }

    void setProperty(const QString& name, const QVariant& value) { _properties.insert(name, value); }
    void addChild(TreeNodePtr child) { _children.append(std::move(child)); }

private:
    QVariantHash _properties;
    QList<TreeNodePtr> _children;
};

// A row that the flat tree list inserted or removed.
class TreeListEvent : public platform::ui::Event {
public:
    static inline const QString ADD_ITEM = QStringLiteral("add_item_com.kestrova.common.infra.view.components.TreeListEvent");
    static inline const QString REMOVE_ITEM =
        QStringLiteral("remove_item_com.kestrova.common.infra.view.components.TreeListEvent");

    TreeListEvent(QString type, TreeNodePtr item) : Event(std::move(type), false), item(std::move(item)) {}
    std::unique_ptr<TreeListEvent> clone() const { return std::make_unique<TreeListEvent>(type(), item); }

    TreeNodePtr item;
};

// The visible nodes of a tree as a flat list, in depth-first order: each
// row is followed by the rows of its branch while it is open. Opening and
// closing insert and remove only the rows of the branch, one by one, each
// with a TreeListEvent, so that a list view keeps its scroll position.
// Rows are items holding the node (collections::objectItem).
class FlatTreeArrayList : public platform::collections::ListCollection, public platform::ui::EventDispatcher {
    Q_OBJECT
public:
    // With wrapRoot the root is the one top-level row; without, its children are.
    explicit FlatTreeArrayList(TreeNodePtr root, QString idProperty = QStringLiteral("id"), bool wrapRoot = true,
                               QObject* parent = nullptr);
    ~FlatTreeArrayList() override;

    // Takes the given list itself as the open list (a new empty one when
    // none), so that later changes the owner makes to it count, and rebuilds
    // every row at once. Raises no TreeListEvent.
    void reset(std::shared_ptr<QVariantList> openIdentifiers = nullptr);
    const std::shared_ptr<QVariantList>& openList() const { return _open; }

    bool isItemOpen(const TreeNodePtr& node) const;
    void openItem(const TreeNodePtr& node);
    void closeItem(const TreeNodePtr& node);
    // 1 for the top-level rows; 0 while a filter is active and for nodes that
    // were not in the tree when the list was made.
    int getItemDepth(const TreeNodePtr& node) const;

    // Lists every node whose name contains the text, in any letter case,
    // whatever its open state; an empty text brings the open branches back.
    void filterByName(const QString& text);
    bool isFiltered() const { return !_filter.isEmpty(); }

    TreeNodePtr nodeAt(int row) const;
    int rowOf(const TreeNodePtr& node) const;

private:
    QVariant idOf(const TreeNodePtr& node) const;
    void computeDepths(const TreeNodePtr& node, int depth);
    void collectRows(const TreeNodePtr& node, QVariantList& out) const;
    void collectMatches(const TreeNodePtr& node, QVariantList& out) const;
    void rebuild();

    TreeNodePtr _root;
    QString _idProperty;
    std::shared_ptr<QVariantList> _open;
    QHash<QString, int> _depths;
    QString _filter;
};

} // namespace vx::infra
