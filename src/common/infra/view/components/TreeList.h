#pragma once

#include "common/infra/view/components/FlatTreeArrayList.h"
#include "platform/ui/List.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace vx::platform::collections {
class ListCollectionModel;
}

namespace vx::infra {

// A list view of a FlatTreeArrayList that keeps the selected node across
// closing and reopening its branch, and the depth-first search by which
// owners find nodes and their ancestors.
class TreeList : public platform::ui::List {
    Q_OBJECT
public:
    using DfsCallback = std::function<void(const TreeNodePtr& node, const TreeNodePtr& parent)>;

    explicit TreeList(QWidget* parent = nullptr);
    ~TreeList() override;

    // Shows the list (not owned) and follows its inserted and removed rows.
    void setDataProvider(FlatTreeArrayList* list);
    FlatTreeArrayList* dataProvider() const { return _list; }

    // The list's own selection; when it has none, the node whose row a close
    // removed while it was selected.
    TreeNodePtr selectedItem() const;
    void setSelectedItem(const TreeNodePtr& node);

    // Depth-first search from the node for nodes whose property named by the
    // key equals the value (a number equals its text). A match is called
    // back and its children are not searched. With callOnAncestors each
    // ancestor of a match, up to the start node, is called back right after
    // the search below it; with visitAll the search goes on after a match.
    static bool dfs(const QVariant& value, const QString& key, const TreeNodePtr& node, const TreeNodePtr& parent,
                    const DfsCallback& callback, bool callOnAncestors = false, bool visitAll = false);

private:
    void itemAdded(const TreeNodePtr& node);
    void itemRemoved(const TreeNodePtr& node);

    QPointer<FlatTreeArrayList> _list;
    platform::collections::ListCollectionModel* _model = nullptr;
    QList<platform::ui::ListenerId> _listeners;
    TreeNodePtr _keptSelection;
};

} // namespace vx::infra
