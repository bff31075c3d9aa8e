#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Icon.h"

#include <QHash>
#include <QPainter>

namespace vx::attendee::personalMap {

void paintVenueTreeGlyph(QPainter& painter, const QRect& box, int side, const char* picture, const QColor& tint)
{
    const QRectF square(box.left() + (box.width() - side) / 2.0, box.top() + (box.height() - side) / 2.0, side, side);
    platform::ui::Icon(QStringLiteral(":/assets/attendee/personalMap/%1.svg").arg(QLatin1String(picture)), tint)
        .paint(painter, square);
}

int paintVenueTreeRowStart(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowStyle& look,
                           int indent, VenueTreeToggle toggle, VenueTreeIcon icon)
{
    if (state.selected)
        painter.fillRect(state.rect, look.selected);
    else if (state.hovered && look.hover.isValid())
        painter.fillRect(state.rect, look.hover);
    painter.setPen(look.separator);
    painter.drawLine(state.rect.bottomLeft(), state.rect.bottomRight());

    int x = state.rect.left() + look.padding + indent;
    const int top = state.rect.top();
    const int h = state.rect.height();
    if (toggle != VenueTreeToggle::None) {
        paintVenueTreeGlyph(painter, QRect(x, top, look.toggleWidth, h), look.glyph,
                            toggle == VenueTreeToggle::Open ? "disclosure_open" : "disclosure_closed", look.icon);
        x += look.toggleWidth;
    }
    static const QHash<VenueTreeIcon, const char*> pictures{
        {VenueTreeIcon::Home, "home"},       {VenueTreeIcon::Booth, "booth"},     {VenueTreeIcon::Course, "course"},
        {VenueTreeIcon::Lounge, "lounge"},   {VenueTreeIcon::Webcast, "webcast"}, {VenueTreeIcon::ResourceCenter, "resource_centre"}};
    if (icon != VenueTreeIcon::None) {
        paintVenueTreeGlyph(painter, QRect(x, top, look.iconWidth, h), look.glyph, pictures.value(icon), look.icon);
        x += look.iconWidth + look.padding;
    }
    return x;
}

void paintVenueTreeRowEnd(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowStyle& look,
                          int x, int right, bool badgeSpace, bool live, const QString& name)
{
    const int top = state.rect.top();
    const int h = state.rect.height();
    if (badgeSpace) {
        if (live) {
            painter.setPen(look.live);
            painter.drawText(QRect(right - look.badgeWidth, top, look.badgeWidth, h), Qt::AlignCenter,
                             infra::caption("attendee.nowlive.badge", "LIVE"));
        }
        right -= look.badgeWidth;
    }
    painter.setPen(look.text);
    painter.setFont(look.font);
    const QRect box(x, top, qMax(0, right - x), h);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(name, Qt::ElideRight, box.width()));
}

} // namespace vx::attendee::personalMap
