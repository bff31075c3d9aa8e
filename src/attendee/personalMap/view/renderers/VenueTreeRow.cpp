#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

#include <QHash>
#include <QPainter>

namespace vx::attendee::personalMap {

int paintVenueTreeRowStart(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowLook& look,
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
    painter.setPen(look.icon);
    painter.setFont(look.iconFont);
    if (toggle != VenueTreeToggle::None) {
        painter.drawText(QRect(x, top, look.toggleWidth, h), Qt::AlignCenter,
                         toggle == VenueTreeToggle::Open ? QStringLiteral("\u25BE") : QStringLiteral("\u25B8"));
        x += look.toggleWidth;
    }
    static const QHash<VenueTreeIcon, QString> glyphs{
        {VenueTreeIcon::Home, QStringLiteral("\u2302")},   {VenueTreeIcon::Booth, QStringLiteral("B")},
        {VenueTreeIcon::Course, QStringLiteral("C")},      {VenueTreeIcon::Lounge, QStringLiteral("L")},
        {VenueTreeIcon::Webcast, QStringLiteral("\u25B6")}, {VenueTreeIcon::ResourceCenter, QStringLiteral("R")}};
    if (icon != VenueTreeIcon::None) {
        painter.drawText(QRect(x, top, look.iconWidth, h), Qt::AlignCenter, glyphs.value(icon));
        x += look.iconWidth + look.padding;
    }
    return x;
}

} // namespace vx::attendee::personalMap
