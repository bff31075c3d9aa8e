#include "attendee/personalMap/view/renderers/PersonalMapViewItemRenderer.h"

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "attendee/personalMap/model/interfaces/PersonalMapRepositoryI.h"
#include "proxy/flashproxy/features/personalmap/impl/PersonalMapRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QPainter>

namespace vx::attendee::personalMap {

namespace ui = platform::ui;

PersonalMapViewItemRenderer::Icon PersonalMapViewItemRenderer::iconForType(const QString& type)
{
    if (type == QLatin1String("BOOTH"))
        return Icon::Booth;
    if (type == QLatin1String("COURSE"))
        return Icon::Course;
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

PersonalMapViewItemRenderer::Content
PersonalMapViewItemRenderer::contentFor(const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list)
{
    Content c;
    const auto& entry = *node->entry();
    c.indent = list.getItemDepth(node) * PersonalMapRowStyle::standard().indentStep;
    if (!node->children().isEmpty())
        c.toggle = list.isItemOpen(node) ? Toggle::Open : Toggle::Closed;
    c.name = entry.name ? entry.name->displayName : QString();
    c.icon = iconForType(entry.locationType);
    if (const auto live = nowLiveRepository.lock()) {
        if (live->isDefaultLocation(entry.entryPK, entry.locationType, entry.nodeId))
            c.icon = Icon::Home;
        c.badgeSpace = live->isBoothByType(entry.locationType) || live->isWebcastByType(entry.locationType);
        c.live = c.badgeSpace && live->isLocationLive(entry.nodeId, entry.entryPK, entry.locationType);
    }
    if (personalMapRepository) {
        const auto visit = personalMapRepository->getPersonalMapData(entry.entryPK);
        c.visited = visit && visit->visited;
    }
    return c;
}

PersonalMapViewItemRenderer::PersonalMapViewItemRenderer(infra::FlatTreeArrayList* list,
                                                         const PersonalMapRowStyle& style)
    : _list(list), _st(style)
{
}

QRect PersonalMapViewItemRenderer::toggleRect(const QRect& row, const Content& c) const
{
    if (c.toggle == Toggle::None)
        return {};
    return QRect(row.left() + _st.padding + c.indent, row.top(), _st.toggleWidth, row.height());
}

void PersonalMapViewItemRenderer::paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const
{
    const auto node = std::dynamic_pointer_cast<HierarchyEntryNode>(_list->nodeAt(index.row()));
    if (!node)
        return;
    const Content c = contentFor(node, *_list);
    int x = paintVenueTreeRowStart(painter, state, _st, c.indent, c.toggle, c.icon);
    const int top = state.rect.top();
    const int h = state.rect.height();
    // From the right: the check mark keeps its space, the badge's only for booths and webcasts.
    int right = state.rect.right() - _st.padding;
    if (c.visited) {
        paintVenueTreeGlyph(painter, QRect(right - _st.checkWidth, top, _st.checkWidth, h), _st.glyph, "visited", _st.check);
    }
    right -= _st.checkWidth;
    paintVenueTreeRowEnd(painter, state, _st, x, right, c.badgeSpace, c.live, c.name);
}

int PersonalMapViewItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    return _st.height;
}

} // namespace vx::attendee::personalMap
