/*
 * Paints a list row made of an optional icon, a title and an optional detail line, and measures
 * the same row for its height. heightForWidth() and paint() both go through textWidth() and
 * textsFor(), so a row is measured with the line breaks it is painted with. The laid-out texts
 * come from a cache shared by all rows, filled by whichever of the two asks first. A change to the
 * padding, icon size or gaps has to reach both methods.
 */
#include "platform/ui/PaintedRow.h"

#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/style/Palette.h"

#include <QIcon>
#include <QPainter>

namespace vx::platform::ui {

namespace {

// Beyond this many laid-out texts the cache starts again; a list shows far
// fewer rows at once.
constexpr qsizetype CACHE_LIMIT = 512;

// Plain text keeps markup in the data from being interpreted. prepare() lays the text out in this
// font, so that size() answers for it before anything is drawn.
QStaticText laidOut(const QString& text, const QFont& font, int width)
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setTextWidth(width);
    laid.prepare(QTransform(), font);
    return laid;
}

} // namespace

const RowStyle& RowStyle::standard()
{
    // Built on the first call and kept, so the palette, fonts and scale are those of that moment.
    static const RowStyle style = [] {
        const Palette& c = toolkitPalette();
        return RowStyle{
            .padding = scaled(QMargins(8, 6, 8, 6)),
            .spacing = scaled(10),
            .lineGap = scaled(2),
            .iconSize = scaled(QSize(24, 24)),
            .minimumHeight = scaled(32),
            .titleFont = textRamp().title(QFont::DemiBold),
            .detailFont = textRamp().body(),
            .title = c.text,
            .detail = c.textMuted,
            .hoverFill = c.rowHover,
            .pressedFill = c.rowPressed,
            .selectedFill = c.rowSelected,
            .separator = c.rowSeparator,
            .separatorWidth = unscaled(1),
        };
    }();
    return style;
}

PaintedRow::PaintedRow(const RowStyle& style, RowRoles roles) : _st(style), _roles(roles) {}

PaintedRow::~PaintedRow() = default;

int PaintedRow::textWidth(const QModelIndex& index, int width) const
{
    int text = width - _st.padding.left() - _st.padding.right();
    if (!index.data(_roles.icon).value<QIcon>().isNull())
        text -= _st.iconSize.width() + _st.spacing;
    // Before scaling, the standard style leaves 300 - 16 = 284 for a row 300 wide, and 250 beside
    // an icon. At least 1 is kept because a negative width would turn QStaticText's wrapping off.
    return qMax(1, text);
}

QStaticText PaintedRow::line(const QString& text, bool detail, int width) const
{
    // The letter tells the two fonts apart and ends the width's digits: title "7 up" at 250
    // becomes "250t7 up". The row is no part of the key, so equal texts share a layout and changed
    // data needs no clearing.
    const QString key = QString::number(width) + (detail ? QLatin1Char('d') : QLatin1Char('t')) + text;
    if (const auto found = _cache.constFind(key); found != _cache.cend())
        return *found;
    if (_cache.size() >= CACHE_LIMIT)
        _cache.clear();
    ++_layouts;
    const QStaticText laid = laidOut(text, detail ? _st.detailFont : _st.titleFont, width);
    _cache.insert(key, laid);
    // Returned by value, since a later call may clear the cache while the caller still holds this
    // layout.
    return laid;
}

PaintedRow::Texts PaintedRow::textsFor(const QModelIndex& index, int width) const
{
    Texts texts;
    texts.title = line(index.data(_roles.title).toString(), false, width);
    texts.height = qCeil(texts.title.size().height());
    // A negative detail role means the rows have no detail line; an empty detail adds neither
    // height nor gap.
    const QString detail = _roles.detail >= 0 ? index.data(_roles.detail).toString() : QString();
    if (!detail.isEmpty()) {
        texts.detail = line(detail, true, width);
        texts.height += _st.lineGap + qCeil(texts.detail->size().height());
    }
    return texts;
}

QString PaintedRow::text(const QModelIndex& index) const
{
    // The title alone; the detail is told only through state.texts while painting.
    return index.data(_roles.title).toString();
}

int PaintedRow::heightForWidth(const QModelIndex& index, int width) const
{
    const Texts texts = textsFor(index, textWidth(index, width));
    const bool hasIcon = !index.data(_roles.icon).value<QIcon>().isNull();
    const int content = qMax(texts.height, hasIcon ? _st.iconSize.height() : 0);
    // With unscaled standard sizes, a title 18 high gives 18 + 12 = 30, raised to the minimum of
    // 32; with an icon it gives 24 + 12 = 36.
    return qMax(_st.minimumHeight, content + _st.padding.top() + _st.padding.bottom());
}

void PaintedRow::paint(QPainter& p, const ItemState& state, const QModelIndex& index) const
{
    // Pressed wins over selected, and selected over hovered; a disabled row shows no hover.
    const QColor fill = state.pressed                       ? _st.pressedFill
                        : state.selected                    ? _st.selectedFill
                        : state.hovered && state.enabled    ? _st.hoverFill
                                                            : _st.fill;
    if (fill.isValid())
        p.fillRect(state.rect, fill);
    if (_st.separator.isValid() && _st.separatorWidth > 0)
        p.fillRect(QRect(state.rect.left(), state.rect.bottom() - _st.separatorWidth + 1, state.rect.width(),
                         _st.separatorWidth),
                   _st.separator);

    const QRect content = state.rect.marginsRemoved(_st.padding);
    int x = content.left();
    const QIcon icon = index.data(_roles.icon).value<QIcon>();
    if (!icon.isNull()) {
        const QRect iconRect(QPoint(x, content.center().y() - _st.iconSize.height() / 2), _st.iconSize);
        icon.paint(&p, iconRect, Qt::AlignCenter, state.enabled ? QIcon::Normal : QIcon::Disabled);
        x += _st.iconSize.width() + _st.spacing;
    }
    const int width = textWidth(index, state.rect.width());
    const Texts texts = textsFor(index, width);
    // Centres the text block in the content; a block taller than the content starts at its top.
    int y = content.top() + qMax(0, (content.height() - texts.height) / 2);
    // Captures y by reference, so each call has to follow the drawing of its text, with y still at
    // that line.
    const auto tell = [&](const QStaticText& text, const QFont& font) {
        if (state.texts)
            state.texts->add({QRect(x, y, width, qCeil(text.size().height())), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                              font, text.text(), text.text()});
    };
    p.setFont(_st.titleFont);
    p.setPen(_st.title);
    p.drawStaticText(x, y, texts.title);
    tell(texts.title, _st.titleFont);
    if (texts.detail) {
        y += qCeil(texts.title.size().height()) + _st.lineGap;
        // The painter's font has to match the one the text was prepared with, or drawStaticText()
        // lays it out again.
        p.setFont(_st.detailFont);
        p.setPen(_st.detail);
        p.drawStaticText(x, y, *texts.detail);
        tell(*texts.detail, _st.detailFont);
    }
}

} // namespace vx::platform::ui
