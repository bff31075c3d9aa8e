#pragma once

#include <QString>

namespace vx::attendee {

// Fills the sponsors strip. Unlike the other name classes the value has no
// "_" between the short name and the class's qualified name.
class MobileSponsorsNotificationNames {
public:
    // Body: the sponsors of the location's design.
    static inline const QString SHOW_SPONSORS =
        QStringLiteral("SHOW_SPONSORScom.kestrova.attendee.infra.mobileNotificationNames.MobileSponsorsNotificationNames");
};

} // namespace vx::attendee
