/*
 * Paints one row of the resource tree in two steps: contentFor() works out from the node and the
 * flat list what the row shows, and paint() lays that out from left to right. Open state and depth
 * are read from the list at each paint, so nothing about a node is stored in the renderer.
 */
#include "attendee/information/view/renderers/InformationPanelItemRenderer.h"

#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Icon.h"

#include <QPainter>

namespace vx::attendee::information {

// Static and free of painting, so a row's content can be worked out without a painter. A null node
// gives the defaults: no label, indent or marks.
InformationPanelItemRenderer::Content
InformationPanelItemRenderer::contentFor(const InformationPanelTreeDataObject::Ptr& node,
                                         const infra::FlatTreeArrayList& list, const InformationPanelRowStyle& style)
{
    Content content;
    if (!node)
        return content;
    content.label = node->label;
    // Depth 0 starts at the row's edge; with an indent of 6 a node at depth 2 starts 12 further
    // in.
    content.indent = style.indentPerDepth * list.getItemDepth(node->treeNode());
    if (node->isGroup())
        content.disclosure = list.isItemOpen(node->treeNode()) ? Disclosure::Open : Disclosure::Closed;
    // Only the Videos folder has a picture; its categories have none.
    content.videoIcon = node->labelType == QLatin1String("VIDEOS") && node->children.has_value();
    return content;
}

// The style is held by reference and must outlive the renderer.
InformationPanelItemRenderer::InformationPanelItemRenderer(infra::FlatTreeArrayList* list,
                                                           const InformationPanelRowStyle& style)
    : _list(list), _st(style)
{
}

int InformationPanelItemRenderer::heightForWidth(const QModelIndex&, int) const { return _st.height; }

// Centres the mark vertically: a mark of 10 in a row 30 high starts 10 below the row's top.
QRect InformationPanelItemRenderer::disclosureRect(const QRect& row, const Content& content) const
{
    if (content.disclosure == Disclosure::None)
        return {};
    return {row.x() + content.indent, row.y() + (row.height() - _st.disclosure) / 2, _st.disclosure, _st.disclosure};
}

void InformationPanelItemRenderer::paint(QPainter& p, const platform::ui::ItemState& state,
                                         const QModelIndex& index) const
{
    // The list is held by a QPointer, which turns null once the list is destroyed.
    if (!_list)
        return;
    const auto node = InformationPanelTreeDataObject::of(
        platform::collections::itemObject<infra::TreeNode>(index.data(platform::collections::ListCollectionModel::ItemRole)));
    const Content content = contentFor(node, *_list, _st);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (state.selected)
        p.fillRect(state.rect, _st.selected);
    else if (state.hovered)
        p.fillRect(state.rect, _st.over);
    const QRect row = state.rect;
    int x = row.x() + content.indent;
    if (content.disclosure != Disclosure::None) {
        (content.disclosure == Disclosure::Open ? _st.open : _st.closed).tinted(_st.mark).paint(p, disclosureRect(row, content));
    }
    // The mark's room is kept on every row, so that labels of one depth line up.
    x += _st.disclosure + _st.spacing;
    if (content.videoIcon) {
        _st.video.tinted(_st.mark).paint(p, QRectF(x, row.y() + (row.height() - _st.icon) / 2.0, _st.icon, _st.icon));
        x += _st.icon + _st.spacing;
    }
    p.setFont(_st.font);
    p.setPen(_st.text);
    // The width is clamped at 0, since a deep indent in a narrow row would otherwise make it
    // negative.
    const QRect text(x, row.y(), std::max(0, row.right() - x - _st.spacing), row.height());
    platform::ui::drawRowText(p, state, text, Qt::AlignLeft | Qt::AlignVCenter, content.label, Qt::ElideRight);
    p.restore();
}

} // namespace vx::attendee::information
