#pragma once

#include "platform/ui/Icon.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace vx::attendee::personalMap {

// The look of a venue tree row (personal map, directory); sizes already
// scaled. The personal map's and the directory's rows derive from it.
struct VenueTreeRowStyle {
    QFont font;
    QColor text;
    QColor icon; // the type icons and the disclosure glyph
    QColor live; // the live badge
    QColor hover; // invalid: no look under the pointer
    QColor selected;
    QColor separator;
    int height = 0;
    int indentStep = 0; // per level of depth, not scaled
    int toggleWidth = 0;
    int iconWidth = 0;
    int glyph = 0; // the side of the disclosure, type and visited pictures
    int badgeWidth = 0;
    int padding = 0;
    // The disclosure and type pictures: masks in the icon colour.
    platform::ui::Icon disclosureOpen{QStringLiteral(":/assets/attendee/personalMap/disclosure_open.svg")};
    platform::ui::Icon disclosureClosed{QStringLiteral(":/assets/attendee/personalMap/disclosure_closed.svg")};
    platform::ui::Icon homeIcon{QStringLiteral(":/assets/attendee/personalMap/home.svg")};
    platform::ui::Icon boothIcon{QStringLiteral(":/assets/attendee/personalMap/booth.svg")};
    platform::ui::Icon courseIcon{QStringLiteral(":/assets/attendee/personalMap/course.svg")};
    platform::ui::Icon loungeIcon{QStringLiteral(":/assets/attendee/personalMap/lounge.svg")};
    platform::ui::Icon webcastIcon{QStringLiteral(":/assets/attendee/personalMap/webcast.svg")};
    platform::ui::Icon resourceCentreIcon{QStringLiteral(":/assets/attendee/personalMap/resource_centre.svg")};

    static const VenueTreeRowStyle& standard();
};

// The venue tree row with the visited mark at its end.
struct PersonalMapRowStyle : VenueTreeRowStyle {
    QColor check; // the visited mark
    int checkWidth = 0;
    platform::ui::Icon visited{QStringLiteral(":/assets/attendee/personalMap/visited.svg")}; // in the check colour

    static const PersonalMapRowStyle& standard();
};

// The personal map's panel.
struct PersonalMapViewStyle {
    QSize size;

    static const PersonalMapViewStyle& standard();
};

} // namespace vx::attendee::personalMap
