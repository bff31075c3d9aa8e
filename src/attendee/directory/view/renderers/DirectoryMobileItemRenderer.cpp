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
                                                 const std::shared_ptr<nowLive::NowLiveAttendeeProxyI>& live,
                                                 const DirectoryRowStyle& st, bool phone)
{
    using Row = DirectoryMobileItemRenderer;
    const auto& entry = *node->entry();
    Row::Content c = personalMap::venueTreeContent(node, list,
                                                   qMax(0, list.getItemDepth(node) * st.indentStep - st.indentOffset),
                                                   Row::decideIcon(entry, phone), live.get());
    if (phone && !DirectoryMobilePhoneItemRenderer::rootLocationPK.isEmpty()
        && DirectoryMobilePhoneItemRenderer::rootLocationPK == entry.entryPK)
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

DirectoryMobileItemRenderer::Content DirectoryMobileItemRenderer::contentFor(
    const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list)
{
    return contentWith(node, list, repository.lock(), DirectoryRowStyle::tablet(), false);
}

DirectoryMobileItemRenderer::Content DirectoryMobilePhoneItemRenderer::contentFor(
    const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list)
{
    return contentWith(node, list, repository.lock(), DirectoryRowStyle::phone(), true);
}

DirectoryMobileItemRenderer::DirectoryMobileItemRenderer(infra::FlatTreeArrayList* list,
                                                         const DirectoryRowStyle& style)
    : VenueTreeRowRenderer(list, style)
{
}

DirectoryMobileItemRenderer::Content DirectoryMobileItemRenderer::content(
    const std::shared_ptr<HierarchyEntryNode>& node) const
{
    return contentFor(node, *_list);
}

DirectoryMobileItemRenderer::Content DirectoryMobilePhoneItemRenderer::content(
    const std::shared_ptr<HierarchyEntryNode>& node) const
{
    return contentFor(node, *_list);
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
