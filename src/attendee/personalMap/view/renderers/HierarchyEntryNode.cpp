/*
 * Turns a venue record and its descendants into nodes that a flat list can open, query by property
 * name and redraw. The whole subtree is built in the constructor, so a child added to a record
 * later gets no node. Opening and redrawing are static walks that start from a root given by the
 * caller.
 */
#include "attendee/personalMap/view/renderers/HierarchyEntryNode.h"

#include "common/infra/view/components/TreeList.h"
#include "platform/collections/ObjectRef.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::personalMap {

using flashproxy::venuestructure::HierarchyEntryFDTO;

// The entry must not be null. The body reads _entry because the parameter has been moved from;
// null children are skipped.
HierarchyEntryNode::HierarchyEntryNode(std::shared_ptr<HierarchyEntryFDTO> entry) : _entry(std::move(entry))
{
    for (const auto& child : _entry->children) {
        if (child)
            _children << std::make_shared<HierarchyEntryNode>(child);
    }
}

QVariant HierarchyEntryNode::property(const QString& name) const
{
    if (name == QLatin1String("nodeId"))
        return _entry->nodeId;
    if (name == QLatin1String("entryPK"))
        return _entry->entryPK;
    if (name == QLatin1String("locationType"))
        return _entry->locationType;
    if (name == QLatin1String("name"))
        return _entry->name ? _entry->name->displayName : QString();
    // An unknown property gives an invalid QVariant, while an entry without a name gives an empty
    // string.
    return {};
}

void HierarchyEntryNode::openAll(infra::FlatTreeArrayList& list, const infra::TreeNodePtr& root)
{
    list.openItem(root);
    for (const auto& child : root->children())
        openAll(list, child);
}

void HierarchyEntryNode::redrawLocation(infra::FlatTreeArrayList& list, const infra::TreeNodePtr& root,
                                        const QString& entryPK)
{
    infra::TreeList::dfs(
        entryPK, QStringLiteral("entryPK"), root, nullptr,
        [&list](const infra::TreeNodePtr& node, const infra::TreeNodePtr&) {
            list.itemUpdated(platform::collections::objectItem(node));
        },
        true, true);
}

} // namespace vx::attendee::personalMap
