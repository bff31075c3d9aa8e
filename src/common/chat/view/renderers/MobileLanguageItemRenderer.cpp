/*
 * Draws a language row entirely from the chat style, without calling the base delegate, and gives
 * the same size hint for every row.
 */
#include "common/chat/view/renderers/MobileLanguageItemRenderer.h"

#include "common/chat/view/components/ChatViewStyle.h"

#include <QPainter>

namespace vx::common::chat {

MobileLanguageItemRenderer::MobileLanguageItemRenderer(QObject* parent)
    : QStyledItemDelegate(parent), _st(ChatViewStyle::standard())
{
}

void MobileLanguageItemRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    // The font and pen set below must not carry over into whatever is drawn next with this
    // painter.
    painter->save();
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
        painter->fillRect(option.rect, _st.languageRowHover);
    painter->setFont(_st.languageRow.font);
    painter->setPen(_st.languageRow.color);
    // The padding narrows the text's rectangle, while the fill above covers the full row.
    painter->drawText(option.rect.marginsRemoved(_st.languageRow.padding), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize MobileLanguageItemRenderer::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(_st.languagePanelWidth, _st.languageRowHeight);
}

} // namespace vx::common::chat
