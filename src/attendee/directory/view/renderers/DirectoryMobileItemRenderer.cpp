/*
 * Turns a node of the venue tree into the values one directory row shows, and draws them. Painting
 * looks up the node for the index, asks the virtual content method for its values and hands those
 * to the shared row painters, so the phone class changes a row by overriding content alone. Both
 * versions of content go through one helper and differ in the style and the phone flag they pass.
 */
#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QPainter>

namespace vx::attendee::directory {

namespace ui = platform::ui;
using personalMap::HierarchyEntryNode;

namespace {

DirectoryMobileItemRenderer::Content contentWith(const std::shared_ptr<HierarchyEntryNode>& node,
                                                 const infra::FlatTreeArrayList& list,
                                                 const DirectoryRowSources& sources, const DirectoryRowStyle& st,
                                                 bool phone)
{
    using Row = DirectoryMobileItemRenderer;
    const auto& entry = *node->entry();
    // The root is at depth 1, so at depth 2 a tablet row is indented 2 * 12 - 0 = 24 and a phone
    // row 2 * 20 - 20 = 20. The locked model stays alive until this statement ends; the pointer is
    // null once the model is gone.
    Row::Content c = personalMap::venueTreeContent(node, list,
                                                   qMax(0, list.getItemDepth(node) * st.indentStep - st.indentOffset),
                                                   Row::decideIcon(entry, phone), sources.live.lock().get());
    // An empty key means no replacement. This comes after the type's icon is decided, so that Home
    // overrides it.
    if (phone && !sources.homeRootPK.isEmpty() && sources.homeRootPK == entry.entryPK)
        c.icon = Row::Icon::Home;
    return c;
}

} // namespace

DirectoryMobileItemRenderer::Icon DirectoryMobileItemRenderer::decideIcon(
    const flashproxy::venuestructure::HierarchyEntryFDTO& entry, bool phone)
{
    // Phones show no course icon.
    const Icon icon = personalMap::venueTreeIconForType(entry.locationType);
    return phone && icon == Icon::Course ? Icon::None : icon;
}

DirectoryMobileItemRenderer::DirectoryMobileItemRenderer(infra::FlatTreeArrayList* list, DirectoryRowSources sources,
                                                         const DirectoryRowStyle& style)
    : VenueTreeRowRenderer(list, style), _sources(std::move(sources))
{
}

DirectoryMobileItemRenderer::Content DirectoryMobileItemRenderer::content(
    const std::shared_ptr<HierarchyEntryNode>& node) const
{
    return contentWith(node, *_list, _sources, DirectoryRowStyle::tablet(), false);
}

DirectoryMobileItemRenderer::Content DirectoryMobilePhoneItemRenderer::content(
    const std::shared_ptr<HierarchyEntryNode>& node) const
{
    return contentWith(node, *_list, _sources, DirectoryRowStyle::phone(), true);
}

void DirectoryMobileItemRenderer::paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const
{
    const auto node = nodeAt(index);
    if (!node)
        return;
    const Content c = content(node);
    const int x = personalMap::paintVenueTreeRowStart(painter, state, _st, c.indent, c.toggle, c.icon);
    personalMap::paintVenueTreeRowEnd(painter, state, _st, x, state.rect.right() - _st.padding, c.badgeSpace, c.live,
                                      c.name);
}

} // namespace vx::attendee::directory
