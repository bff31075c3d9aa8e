#pragma once

#include "platform/ui/List.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMargins>
#include <QSize>
#include <QStaticText>
#include <optional>

namespace vx::platform::ui {

// The look of a painted list row; sizes already scaled. Tablets and phones
// use the same row with two of these.
struct RowStyle {
    QMargins padding;
    int spacing = 0;      // between the icon and the texts
    int lineGap = 0;      // between the title and the detail line
    QSize iconSize;
    int minimumHeight = 0;
    QFont titleFont;
    QFont detailFont;
    QColor title;
    QColor detail;
    QColor fill;          // invalid: the list's background shows through
    QColor hoverFill;
    QColor pressedFill;   // the feedback while a finger or button is down
    QColor selectedFill;
    QColor separator;     // a line under each row; invalid: none
    int separatorWidth = 0;

    static const RowStyle& standard();
};

// Which model roles a row shows.
struct RowRoles {
    int title = Qt::DisplayRole;
    int detail = -1; // none
    int icon = Qt::DecorationRole;
};

// Paints a row of an optional icon, a title and an optional detail line
// under it, both wrapping at the row's width. Laid-out lines are kept per
// text and width, so scrolling and repainting lay nothing out again.
class PaintedRow : public ItemRenderer {
public:
    explicit PaintedRow(const RowStyle& style = RowStyle::standard(), RowRoles roles = {});
    ~PaintedRow() override;

    void paint(QPainter& painter, const ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;
    QString text(const QModelIndex& index) const override;

    const RowStyle& style() const { return _st; }
    // How many texts have been laid out so far.
    int layoutCount() const { return _layouts; }

private:
    // Shared copies: a later insertion may move what the cache holds.
    struct Texts {
        QStaticText title;
        std::optional<QStaticText> detail;
        int height = 0;
    };
    // One laid-out line, from the cache when it has been laid out before.
    QStaticText line(const QString& text, bool detail, int width) const;
    Texts textsFor(const QModelIndex& index, int width) const;
    int textWidth(const QModelIndex& index, int width) const;

    RowStyle _st;
    RowRoles _roles;
    mutable QHash<QString, QStaticText> _cache;
    mutable int _layouts = 0;
};

} // namespace vx::platform::ui
