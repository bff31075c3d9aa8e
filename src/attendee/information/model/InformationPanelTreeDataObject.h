#pragma once

#include "common/infra/view/components/FlatTreeArrayList.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vx::attendee::information {

// One node of a kiosk's resource tree: a content kind, or a category of
// files, jobs or videos under its group. The kiosk mediator builds the
// nodes; the panel's tree, tiles and crumbs show them.
struct InformationPanelTreeDataObject : std::enable_shared_from_this<InformationPanelTreeDataObject> {
    using Ptr = std::shared_ptr<InformationPanelTreeDataObject>;
    using Children = QList<Ptr>;

    explicit InformationPanelTreeDataObject(double nodeId, QString label = {}, QString labelType = {},
                                            std::optional<Children> children = std::nullopt, double id = -1,
                                            QString color = {}, QString image = {});

    double nodeId; // unique within one tree; the tree's flat list knows nodes by it
    QString label;
    QString labelType; // a booth label type; none for the root; a category carries its group's
    std::optional<Children> children; // none for a leaf; the groups and the partners always have one
    double id;
    QString color; // the tile's colour as the booth label gives it
    QString image; // the tile's picture (top-level nodes only)

    // At least one child: a tile with a folded corner needs two.
    bool isGroup() const { return children && !children->isEmpty(); }
    int childCount() const { return children ? int(children->size()) : 0; }

    // The node as the tree's flat list holds it: the same object every time,
    // so that the list finds it again.
    infra::TreeNodePtr treeNode() const;
    // The record behind a tree list's node; none for a node of another tree.
    static Ptr of(const infra::TreeNodePtr& node);

private:
    class Node;
    mutable std::shared_ptr<Node> _node;
};

} // namespace vx::attendee::information
