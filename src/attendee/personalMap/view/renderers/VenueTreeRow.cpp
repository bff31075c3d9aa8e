/*
 * Holds the drawing shared by the venue tree rows, split into deciding what a row shows and
 * painting it. The content step combines the node, its open state in the list and the now-live
 * model. The painting steps pass a horizontal position along: the row start returns the x after
 * the toggle and icon, and the row end fits the badge and name between that x and the right limit
 * given by the caller.
 */
#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "common/infra/model/CaptionDictionary.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "platform/ui/Icon.h"

#include <QHash>
#include <QPainter>

namespace vx::attendee::personalMap {

// The match is exact and case-sensitive. Home does not come from here, as it depends on the
// location and not on its type; venueTreeContent() sets it.
VenueTreeIcon venueTreeIconForType(const QString& type)
{
    if (type == QLatin1String("BOOTH"))
        return VenueTreeIcon::Booth;
    if (type == QLatin1String("COURSE"))
        return VenueTreeIcon::Course;
    if (type == QLatin1String("LOUNGE"))
        return VenueTreeIcon::Lounge;
    for (const char* webcast :
         {"LIVE_WEBCAST", "EXTERNAL_WEBCAST", "ON_DEMAND_WEBCAST", "K31_EXTERNAL_WEBCAST", "MODERATED_CHAT"}) {
        if (type == QLatin1String(webcast))
            return VenueTreeIcon::Webcast;
    }
    if (type == QLatin1String("RESOURCE_CENTER"))
        return VenueTreeIcon::ResourceCenter;
    return VenueTreeIcon::None;
}

VenueTreeContent venueTreeContent(const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list,
                                  int indent, VenueTreeIcon icon, const nowLive::NowLiveAttendeeProxyI* live)
{
    VenueTreeContent c;
    const auto& entry = *node->entry();
    c.indent = indent;
    // A node without children keeps None, which leaves it without a toggle area to press.
    if (!node->children().isEmpty())
        c.toggle = list.isItemOpen(node) ? VenueTreeToggle::Open : VenueTreeToggle::Closed;
    c.name = entry.name ? entry.name->displayName : QString();
    c.icon = icon;
    if (live) {
        // Home replaces the icon passed in. Without a live model that icon stays, and the row has
        // neither badge nor room for one.
        if (live->isDefaultLocation(entry.entryPK, entry.locationType, entry.nodeId))
            c.icon = VenueTreeIcon::Home;
        c.badgeSpace = live->isBoothByType(entry.locationType) || live->isWebcastByType(entry.locationType);
        // The live state is asked for only when the type has badge room, so live implies
        // badgeSpace.
        c.live = c.badgeSpace && live->isLocationLive(entry.nodeId, entry.entryPK, entry.locationType);
    }
    return c;
}

void paintVenueTreeGlyph(QPainter& painter, const QRect& box, int side, const platform::ui::Icon& picture, const QColor& tint)
{
    // Dividing by 2.0 keeps half pixels: a side of 14 in a box 20 wide and 33 high is inset by 3
    // and 9.5.
    const QRectF square(box.left() + (box.width() - side) / 2.0, box.top() + (box.height() - side) / 2.0, side, side);
    picture.tinted(tint).paint(painter, square);
}

int paintVenueTreeRowStart(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowStyle& look,
                           int indent, VenueTreeToggle toggle, VenueTreeIcon icon)
{
    // Selection wins over hover, and an invalid hover colour means no fill. The fill comes before
    // the separator, which it would otherwise cover.
    if (state.selected)
        painter.fillRect(state.rect, look.selected);
    else if (state.hovered && look.hover.isValid())
        painter.fillRect(state.rect, look.hover);
    painter.setPen(look.separator);
    painter.drawLine(state.rect.bottomLeft(), state.rect.bottomRight());

    // For example, with left 0, padding 4, indent 12, toggle 16 and icon 20, x goes from 16 to 32
    // and then, with the padding after the icon, to 56. A leaf with the same icon ends at 40.
    int x = state.rect.left() + look.padding + indent;
    const int top = state.rect.top();
    const int h = state.rect.height();
    if (toggle != VenueTreeToggle::None) {
        paintVenueTreeGlyph(painter, QRect(x, top, look.toggleWidth, h), look.glyph,
                            toggle == VenueTreeToggle::Open ? look.disclosureOpen : look.disclosureClosed, look.icon);
        x += look.toggleWidth;
    }
    const QHash<VenueTreeIcon, const platform::ui::Icon*> pictures{
        {VenueTreeIcon::Home, &look.homeIcon},     {VenueTreeIcon::Booth, &look.boothIcon},
        {VenueTreeIcon::Course, &look.courseIcon}, {VenueTreeIcon::Lounge, &look.loungeIcon},
        {VenueTreeIcon::Webcast, &look.webcastIcon}, {VenueTreeIcon::ResourceCenter, &look.resourceCentreIcon}};
    // None is not in the map, so value() gives null and x stays where it is.
    if (const platform::ui::Icon* picture = pictures.value(icon)) {
        paintVenueTreeGlyph(painter, QRect(x, top, look.iconWidth, h), look.glyph, *picture, look.icon);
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
            platform::ui::drawRowText(painter, state, QRect(right - look.badgeWidth, top, look.badgeWidth, h), Qt::AlignCenter,
                                      infra::caption("attendee.nowlive.badge", "LIVE"));
        }
        // Room is taken even when the location is not live, so the name's width does not change as
        // the badge comes and goes.
        right -= look.badgeWidth;
    }
    painter.setPen(look.text);
    painter.setFont(look.font);
    // A deep indent in a narrow row can push x past right; the width then stops at 0 instead of
    // turning negative.
    const QRect box(x, top, qMax(0, right - x), h);
    platform::ui::drawRowText(painter, state, box, Qt::AlignLeft | Qt::AlignVCenter, name, Qt::ElideRight);
}

} // namespace vx::attendee::personalMap
