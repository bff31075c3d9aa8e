#include "attendee/infra/view/renderers/MobileLocationDataPanelItemRenderer.h"

#include <QPainter>

namespace vx::attendee {

MobileLocationDataPanelItemRenderer::MobileLocationDataPanelItemRenderer(const LocationDataPanelStyle& style)
    : _st(style)
{
}

MobileLocationDataPanelItemRenderer::~MobileLocationDataPanelItemRenderer() = default;

void MobileLocationDataPanelItemRenderer::paint(QPainter& painter, const platform::ui::ItemState& state,
                                                const QModelIndex& index) const
{
    const QRect row(state.rect.topLeft(), QSize(std::min(state.rect.width(), _st.row.width()), _st.row.height()));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(row, state.pressed ? _st.rowPressedFill : _st.rowFill);
    QColor lower = _st.lowerHalf;
    lower.setAlphaF(state.pressed ? _st.lowerHalfPressedAlpha : _st.lowerHalfAlpha);
    painter.fillRect(QRect(row.left(), row.top() + row.height() / 2, row.width(), row.height() / 2), lower);
    painter.setFont(_st.label.font);
    painter.setPen(_st.label.color);
    platform::ui::drawRowText(painter, state, row.marginsRemoved(_st.label.padding), static_cast<int>(_st.label.alignment),
                              index.data(Qt::DisplayRole).toString());
    painter.restore();
}

int MobileLocationDataPanelItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    return _st.row.height();
}

} // namespace vx::attendee
