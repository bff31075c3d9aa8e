/*
 * Paints the rows of the details grid: background first, then highlights, then the line below.
 * Colours come from the grid's styles, with the palette's card colour standing in where none is
 * usable.
 */
#include "common/profile/view/skin/ProfileDataGridSkins.h"

#include "common/infra/view/style/AttendeePalette.h"

#include <QPainter>

namespace vx::common::profile {

namespace {

// A colour style's value as a colour: a number 0xRRGGBB or a colour name.
QColor colourOf(const QVariant& value)
{
    // Strings are taken first, as toUInt would read a name made of digits as a number.
    if (value.typeId() == QMetaType::QString) {
        const QColor named = QColor::fromString(value.toString());
        return named.isValid() ? named : QColor();
    }
    bool ok = false;
    const uint rgb = value.toUInt(&ok);
    // The mask drops anything above 24 bits: 0xFF336699 becomes an opaque 0x336699.
    return ok ? QColor::fromRgb(QRgb(rgb & 0xFFFFFFu)) : QColor();
}

} // namespace

QColor MobileProfileDataGridSkin::rowBackgroundFillColor(QVariantList& alternatingRowColors, int rowIndex)
{
    if (alternatingRowColors.isEmpty() || rowIndex < 0)
        return infra::attendeePalette().profileCard;
    // "red" is replaced by 0xFF0000 in the caller's list; an unknown name stays and falls back
    // below.
    for (QVariant& entry : alternatingRowColors)
        if (entry.typeId() == QMetaType::QString) {
            const QColor colour = colourOf(entry);
            if (colour.isValid())
                entry = QVariant::fromValue(uint(colour.rgb() & 0xFFFFFFu));
        }
    // The colours repeat: with two of them, row 3 takes entry 3 % 2 = 1.
    const QColor colour = colourOf(alternatingRowColors.at(rowIndex % alternatingRowColors.size()));
    return colour.isValid() ? colour : infra::attendeePalette().profileCard;
}

void MobileProfileDataGridSkin::paintRow(QPainter& p, const QRect& row, int rowIndex, bool hovered, bool selected,
                                         bool caret, const ProfileGridStyles& styles) const
{
    // A copy, since the call rewrites names and the styles are const.
    QVariantList colours = styles.alternatingRowColors;
    p.fillRect(row, rowBackgroundFillColor(colours, rowIndex));
    // Later fills lie over earlier ones, so an opaque selection colour hides the hover.
    if (hovered && styles.rollOverColor.isValid())
        p.fillRect(row, styles.rollOverColor);
    if (selected && styles.selectionColor.isValid())
        p.fillRect(row, styles.selectionColor);
    if (caret && styles.caretColor.isValid()) {
        p.setPen(styles.caretColor);
        p.setBrush(Qt::NoBrush);
        // drawRect's outline reaches one pixel past the width and height, hence the -1.
        p.drawRect(row.adjusted(0, 0, -1, -1));
    }
}

void MobileProfileDataGridSkin::paintSeparator(QPainter& p, const QRect& row) const
{
    p.setPen(infra::attendeePalette().profileRowSeparator);
    p.drawLine(row.bottomLeft(), row.bottomRight());
}

} // namespace vx::common::profile
