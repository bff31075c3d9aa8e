#pragma once

#include <QString>

#define VX_PROMOTION_ATTENDEE_POSTFIX "_com.kestrova.attendee.promotion.PromotionAttendeeNotificationNames"

namespace vx::attendee {

// Show or hide the promotional board of the location being entered; sent
// without a body.
class PromotionAttendeeNotificationNames {
public:
    static inline const QString HIDE_PROMOTION = QStringLiteral("HIDE_PROMOTION" VX_PROMOTION_ATTENDEE_POSTFIX);
    static inline const QString SHOW_PROMOTION = QStringLiteral("SHOW_PROMOTION" VX_PROMOTION_ATTENDEE_POSTFIX);
};

} // namespace vx::attendee
