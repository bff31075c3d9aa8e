#pragma once

#include <QStyledItemDelegate>

namespace vx::common::chat {

struct ChatViewStyle;

// One row of the chat's language list: the language's label over a
// background that marks the row under the pointer and the picked one; no
// default selection look.
class MobileLanguageItemRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MobileLanguageItemRenderer(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const ChatViewStyle& _st;
};

} // namespace vx::common::chat
