/*
 * Draws one row of the monitoring tree: an indented name, a live badge where it applies and two
 * count columns at the right. paint finds the row's node in the flat list, gets its values from
 * content and then places the parts from the right edge inwards, so the name receives the width
 * that is left. content asks its sources again on every call and caches nothing, so a redraw is
 * enough to show new counts.
 */
#include "attendee/monitoring/view/renderers/MonitoringItemRenderer.h"

#include "attendee/monitoring/model/interfaces/MonitoringRepositoryI.h"
#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/style/Palette.h"
#include "proxy/flashproxy/features/monitoringtool/impl/MonitoringToolRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QPainter>

#include <cmath>

namespace vx::attendee::monitoring {

namespace ui = platform::ui;
using flashproxy::venuestructure::HierarchyEntryFDTO;

const MonitoringRowStyle& MonitoringRowStyle::standard()
{
    static const MonitoringRowStyle style = [] {
        MonitoringRowStyle st;
        st.font = ui::textRamp().subtitle();
        st.countFont = ui::textRamp().subtitle(QFont::Bold);
        st.text = ui::toolkitPalette().text;
        st.live = infra::attendeePalette().liveRowMark;
        st.hover = ui::toolkitPalette().rowHover;
        st.selected = ui::toolkitPalette().rowSelected;
        st.height = ui::scaled(28);
        st.countWidth = ui::scaled(56);
        st.padding = ui::scaled(6);
        return st;
    }();
    return style;
}

namespace {

// The integer part, as the row shows a count.
QString whole(double count)
{
    // NaN and infinity are caught first, because converting them to an integer is undefined.
    // Otherwise the fraction is dropped, not rounded: 12.9 gives 12.
    return std::isfinite(count) ? QString::number(qint64(std::trunc(count))) : QStringLiteral("0");
}

} // namespace

MonitoringItemRenderer::Content MonitoringItemRenderer::content(const HierarchyEntryNode& node, int depth) const
{
    Content c;
    // The node must carry an entry. Its name may be missing, and the row then has an empty name.
    const auto& entry = *node.entry();
    c.indent = depth * MonitoringRowStyle::standard().indentStep;
    c.name = entry.name ? entry.name->displayName : QString();
    if (const auto live = _sources.live.lock())
        c.live = live->isLocationLive(entry.nodeId, entry.entryPK, entry.locationType);
    // Locking keeps the source alive during the lookup. If it is gone, or does not list the
    // location, both counts keep their default of "0".
    if (const auto repository = _sources.counts.lock()) {
        if (const auto counts = repository->getMonitoringData(entry.entryPK)) {
            c.visitorsCount = whole(counts->visitorsCount);
            c.stakeHoldersCount = whole(counts->stakeholdersCount);
        }
    }
    return c;
}

MonitoringItemRenderer::MonitoringItemRenderer(infra::FlatTreeArrayList* list, MonitoringRowSources sources,
                                               const MonitoringRowStyle& style)
    : _list(list), _sources(std::move(sources)), _st(style)
{
}

void MonitoringItemRenderer::paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const
{
    // An index without a node of this type paints nothing, not even a background.
    const auto node = std::dynamic_pointer_cast<HierarchyEntryNode>(_list->nodeAt(index.row()));
    if (!node)
        return;
    const Content c = content(*node, _list->getItemDepth(node));
    // Selection wins over hover, so a selected row does not change under the pointer.
    if (state.selected)
        painter.fillRect(state.rect, _st.selected);
    else if (state.hovered)
        painter.fillRect(state.rect, _st.hover);
    // For a row from x 0, 420 wide, with padding 6, indent 12 and count width 56, r runs from 18
    // to 413. The stakeholders start at 357, the visitors at 301, and the name must end by 295.
    QRect r = state.rect.adjusted(_st.padding + c.indent, 0, -_st.padding, 0);
    const QRect stakeholders(r.right() - _st.countWidth, r.top(), _st.countWidth, r.height());
    const QRect visitors(stakeholders.left() - _st.countWidth, r.top(), _st.countWidth, r.height());
    painter.setPen(_st.text);
    painter.setFont(_st.countFont);
    ui::drawRowText(painter, state, visitors, Qt::AlignRight | Qt::AlignVCenter, c.visitorsCount);
    ui::drawRowText(painter, state, stakeholders, Qt::AlignRight | Qt::AlignVCenter, c.stakeHoldersCount);
    r.setRight(visitors.left() - _st.padding);
    painter.setFont(_st.font);
    if (c.live) {
        const QString badge = infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.nowlive.badge"),
                                                                              QStringLiteral("LIVE"));
        // Measured with the name's font, which therefore has to be set before this point. With a
        // text 30 wide, w is 36: the badge starts at 259 and the name's limit moves from 295 to
        // 253.
        const int w = painter.fontMetrics().horizontalAdvance(badge) + _st.padding;
        painter.setPen(_st.live);
        ui::drawRowText(painter, state, QRect(r.right() - w, r.top(), w, r.height()), Qt::AlignRight | Qt::AlignVCenter, badge);
        r.setRight(r.right() - w - _st.padding);
        painter.setPen(_st.text);
    }
    // Drawn last because r has its final width only now; a name that does not fit ends in an
    // ellipsis instead of running under the badge or the counts.
    ui::drawRowText(painter, state, r, Qt::AlignLeft | Qt::AlignVCenter, c.name, Qt::ElideRight);
}

int MonitoringItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    return _st.height;
}

} // namespace vx::attendee::monitoring
