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
    Row::Content c;
    const auto& entry = *node->entry();
    c.indent = qMax(0, list.getItemDepth(node) * st.indentStep - st.indentOffset);
    if (!node->children().isEmpty())
        c.toggle = list.isItemOpen(node) ? Row::Toggle::Open : Row::Toggle::Closed;
    c.name = entry.name ? entry.name->displayName : QString();
    c.icon = Row::decideIcon(entry, phone);
    if (phone && !DirectoryMobilePhoneItemRenderer::rootLocationPK.isEmpty()
        && DirectoryMobilePhoneItemRenderer::rootLocationPK == entry.entryPK)
        c.icon = Row::Icon::Home;
    else if (live && live->isDefaultLocation(entry.entryPK, entry.locationType, entry.nodeId))
        c.icon = Row::Icon::Home;
    if (live) {
        c.badgeSpace = live->isBoothByType(entry.locationType) || live->isWebcastByType(entry.locationType);
        c.live = c.badgeSpace && live->isLocationLive(entry.nodeId, entry.entryPK, entry.locationType);
    }
    return c;
}

} // namespace

DirectoryMobileItemRenderer::Icon DirectoryMobileItemRenderer::decideIcon(
    const flashproxy::venuestructure::HierarchyEntryFDTO& entry, bool phone)
{
    const QString& type = entry.locationType;
    if (type == QLatin1String("BOOTH"))
        return Icon::Booth;
    if (type == QLatin1String("COURSE"))
        return phone ? Icon::None : Icon::Course;
    if (type == QLatin1String("LOUNGE"))
        return Icon::Lounge;
    for (const char* webcast :
         {"LIVE_WEBCAST", "EXTERNAL_WEBCAST", "ON_DEMAND_WEBCAST", "K31_EXTERNAL_WEBCAST", "MODERATED_CHAT"}) {
        if (type == QLatin1String(webcast))
            return Icon::Webcast;
    }
    if (type == QLatin1String("RESOURCE_CENTER"))
        return Icon::ResourceCenter;
    return Icon::None;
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
    : _list(list), _st(style)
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

QRect DirectoryMobileItemRenderer::toggleRect(const QRect& row, const Content& c) const
{
    if (c.toggle == Toggle::None)
        return {};
    return QRect(row.left() + _st.padding + c.indent, row.top(), _st.toggleWidth, row.height());
}

void DirectoryMobileItemRenderer::paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const
{
    const auto node = std::dynamic_pointer_cast<HierarchyEntryNode>(_list->nodeAt(index.row()));
    if (!node)
        return;
    const Content c = content(node);
    const int x = personalMap::paintVenueTreeRowStart(painter, state, _st, c.indent, c.toggle, c.icon);
    personalMap::paintVenueTreeRowEnd(painter, state, _st, x, state.rect.right() - _st.padding, c.badgeSpace, c.live,
                                      c.name);
}

int DirectoryMobileItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    return _st.height;
}

} // namespace vx::attendee::directory
