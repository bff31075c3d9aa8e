#pragma once

#include "platform/ui/List.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace vx::attendee::personalMap {

// What a row of a venue tree (personal map, directory) shows at its start.
enum class VenueTreeIcon { None, Home, Booth, Course, Lounge, Webcast, ResourceCenter };
enum class VenueTreeToggle { None, Open, Closed };

struct VenueTreeRowLook {
    QColor selected;
    QColor hover; // invalid: no look under the pointer
    QColor separator;
    QColor icon;
    QFont iconFont;
    int padding = 0;
    int toggleWidth = 0;
    int iconWidth = 0;
};

// Paints a row's background, separator, disclosure toggle and type icon; a
// leaf takes no space for the toggle, a row without an icon none for it.
// Returns where the name starts.
int paintVenueTreeRowStart(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowLook& look,
                           int indent, VenueTreeToggle toggle, VenueTreeIcon icon);

// What a venue tree row shows at its end, right of the name.
struct VenueTreeRowEnd {
    QColor live;
    QColor text;
    QFont font;
    int badgeWidth = 0;
};

// Paints the live badge (room for it only when badgeSpace) right-aligned before
// `right` and the name, elided, from `x` to what is left.
void paintVenueTreeRowEnd(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowEnd& look,
                          int x, int right, bool badgeSpace, bool live, const QString& name);

} // namespace vx::attendee::personalMap
