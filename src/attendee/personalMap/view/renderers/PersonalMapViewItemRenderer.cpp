/*
 * Draws a personal map row from its node and two weakly held models. The content is gathered anew
 * at each paint, so a redraw is enough to show a changed live state or visited mark. Painting then
 * works inwards from both ends: toggle and icon from the left, check mark and badge from the
 * right, the name in between.
 */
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
PersonalMapViewItemRenderer::content(const std::shared_ptr<HierarchyEntryNode>& node) const
{
    const auto& entry = *node->entry();
    const infra::FlatTreeArrayList& list = *_list;
    Content c;
    // Fills the shared base part and leaves visited false. At depth 2 with a step of 6 the indent
    // is 12. The locked live model stays alive until the call returns; null if it is gone.
    static_cast<VenueTreeContent&>(c) =
        venueTreeContent(node, list, list.getItemDepth(node) * PersonalMapRowStyle::standard().indentStep,
                         iconForType(entry.locationType), _sources.live.lock().get());
    if (const auto visits = _sources.visits.lock()) {
        const auto visit = visits->getPersonalMapData(entry.entryPK);
        c.visited = visit && visit->visited;
    }
    return c;
}

PersonalMapViewItemRenderer::PersonalMapViewItemRenderer(infra::FlatTreeArrayList* list,
                                                         PersonalMapRowSources sources,
                                                         const PersonalMapRowStyle& style)
    : VenueTreeRowRenderer(list, style), _sources(std::move(sources))
{
}

void PersonalMapViewItemRenderer::paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const
{
    const auto node = nodeAt(index);
    if (!node)
        return;
    const Content c = content(node);
    int x = paintVenueTreeRowStart(painter, state, _st, c.indent, c.toggle, c.icon);
    const int top = state.rect.top();
    const int h = state.rect.height();
    // From the right: the check mark keeps its space, the badge's only for booths and webcasts.
    int right = state.rect.right() - _st.padding;
    if (c.visited) {
        paintVenueTreeGlyph(painter, QRect(right - _st.checkWidth, top, _st.checkWidth, h), _st.glyph, _st.visited, _st.check);
    }
    // Taken off for unvisited rows too, so badges line up. Unscaled, a right edge of 299 less
    // padding 4 and check width 20 leaves 275.
    right -= _st.checkWidth;
    paintVenueTreeRowEnd(painter, state, _st, x, right, c.badgeSpace, c.live, c.name);
}

} // namespace vx::attendee::personalMap
