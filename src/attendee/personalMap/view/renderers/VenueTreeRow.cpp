#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

#include "common/infra/model/CaptionDictionary.h"

#include <QHash>
#include <QPainter>

namespace vx::attendee::personalMap {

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
