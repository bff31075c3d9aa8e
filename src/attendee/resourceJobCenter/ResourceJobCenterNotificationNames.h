/*
 * Gives the centre's start-up, teardown and panel-attach notifications distinct names by joining a
 * short verb to one shared postfix.
 */
#pragma once

#include <QString>

// A macro, not a constant, because the literals must join at compile time inside QStringLiteral;
// undefined again below so it doesn't reach includers.
#define VX_RESOURCE_JOB_CENTER_POSTFIX "_com.kestrova.attendee.resourceJobCenter.ResourceJobCenterNotificationNames"

namespace vx::attendee::resourceJobCenter {

struct ResourceJobCenterNotificationNames {
    // Body: the module.
    static inline const QString START_UP = QStringLiteral("start_up" VX_RESOURCE_JOB_CENTER_POSTFIX);
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_RESOURCE_JOB_CENTER_POSTFIX);
    // Body: a ShowInformationPanelNotificationPayload.
    static inline const QString ATTACH_INFORMATION_PANEL =
        QStringLiteral("attach_information_panel" VX_RESOURCE_JOB_CENTER_POSTFIX);
};

} // namespace vx::attendee::resourceJobCenter

#undef VX_RESOURCE_JOB_CENTER_POSTFIX
