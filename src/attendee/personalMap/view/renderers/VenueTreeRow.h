#pragma once

#include "attendee/personalMap/view/renderers/VenueTreeRowStyle.h"
#include "platform/ui/List.h"

class QPainter;

namespace vx::attendee::personalMap {

// What a row of a venue tree (personal map, directory) shows at its start.
enum class VenueTreeIcon { None, Home, Booth, Course, Lounge, Webcast, ResourceCenter };
enum class VenueTreeToggle { None, Open, Closed };

// Paints one of the tree's pictures ("home", "disclosure_open", "visited"...)
// in the tint, a square of that side centred in the box.
void paintVenueTreeGlyph(QPainter& painter, const QRect& box, int side, const char* picture, const QColor& tint);

// Paints a row's background, separator, disclosure toggle and type icon; a
// leaf takes no space for the toggle, a row without an icon none for it.
// Returns where the name starts.
int paintVenueTreeRowStart(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowStyle& look,
                           int indent, VenueTreeToggle toggle, VenueTreeIcon icon);

// Paints the live badge (room for it only when badgeSpace) right-aligned before
// `right` and the name, elided, from `x` to what is left.
void paintVenueTreeRowEnd(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowStyle& look,
                          int x, int right, bool badgeSpace, bool live, const QString& name);

} // namespace vx::attendee::personalMap
