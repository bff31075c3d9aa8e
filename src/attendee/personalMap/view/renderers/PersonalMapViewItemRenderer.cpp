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
    return venueTreeIconForType(type);
}

PersonalMapViewItemRenderer::Content
PersonalMapViewItemRenderer::contentFor(const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list)
{
    const auto& entry = *node->entry();
    Content c;
    static_cast<VenueTreeContent&>(c) =
        venueTreeContent(node, list, list.getItemDepth(node) * PersonalMapRowStyle::standard().indentStep,
                         iconForType(entry.locationType), nowLiveRepository.lock().get());
    if (personalMapRepository) {
        const auto visit = personalMapRepository->getPersonalMapData(entry.entryPK);
        c.visited = visit && visit->visited;
    }
    return c;
}

PersonalMapViewItemRenderer::PersonalMapViewItemRenderer(infra::FlatTreeArrayList* list,
                                                         const PersonalMapRowStyle& style)
    : VenueTreeRowRenderer(list, style)
{
}

void PersonalMapViewItemRenderer::paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const
{
    const auto node = nodeAt(index);
    if (!node)
        return;
    const Content c = contentFor(node, *_list);
    int x = paintVenueTreeRowStart(painter, state, _st, c.indent, c.toggle, c.icon);
    const int top = state.rect.top();
    const int h = state.rect.height();
    // From the right: the check mark keeps its space, the badge's only for booths and webcasts.
    int right = state.rect.right() - _st.padding;
    if (c.visited) {
        paintVenueTreeGlyph(painter, QRect(right - _st.checkWidth, top, _st.checkWidth, h), _st.glyph, _st.visited, _st.check);
    }
    right -= _st.checkWidth;
    paintVenueTreeRowEnd(painter, state, _st, x, right, c.badgeSpace, c.live, c.name);
}

} // namespace vx::attendee::personalMap
