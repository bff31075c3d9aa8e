#pragma once

#include "common/infra/view/components/FlatTreeArrayList.h"

#include <memory>

namespace vx::flashproxy::venuestructure {
struct HierarchyEntryFDTO;
}

namespace vx::attendee::personalMap {

// A venue entry as a node of the tree lists: nodeId, entryPK, locationType and name by name, its
// children adapted alike.
class HierarchyEntryNode : public infra::TreeNode {
public:
    explicit HierarchyEntryNode(std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> entry);
    QVariant property(const QString& name) const override;
    QList<infra::TreeNodePtr> children() const override { return _children; }
    const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& entry() const { return _entry; }

    // Every node of the tree under root, opened in pre-order, so that the list shows it expanded.
    static void openAll(infra::FlatTreeArrayList& list, const infra::TreeNodePtr& root);
    // Has the list redraw every row of the location and the rows above them.
    static void redrawLocation(infra::FlatTreeArrayList& list, const infra::TreeNodePtr& root, const QString& entryPK);

private:
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> _entry;
    QList<infra::TreeNodePtr> _children;
};

} // namespace vx::attendee::personalMap
