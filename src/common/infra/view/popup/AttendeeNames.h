#pragma once

#include <QString>

// Names and sizes of the attendee layer that the popup framework reads. The
// attendee layer owns them; the values here are its values, written out in
// full, so that the framework does not depend on the layer above it.
namespace vx::infra::attendee {

#define VX_ATTENDEE_NOTIFICATION_POSTFIX "_com.kestrova.attendee.infra.AttendeeNotificationNames"
#define VX_ATTENDEE_CONSTANTS_POSTFIX "_com.kestrova.attendee.infra.AttendeeConstants"

// Notifications that the navigation mediator answers or sends.
inline const QString FULL_WINDOW = QStringLiteral("fullWindow" VX_ATTENDEE_NOTIFICATION_POSTFIX);
inline const QString HIDE_BACKGROUND_SHADOW = QStringLiteral("hide_background_shadow" VX_ATTENDEE_NOTIFICATION_POSTFIX);
// Body: the networking bar's position in stage coordinates, QPoint.
inline const QString NETWORKING_POSITION_CHANGED =
    QStringLiteral("networking_position_changed" VX_ATTENDEE_NOTIFICATION_POSTFIX);

// Events a title window dispatches on its content before it contracts or enlarges.
inline const QString CONTRACT_EVENT = QStringLiteral("contract" VX_ATTENDEE_CONSTANTS_POSTFIX);
inline const QString ENLARGE_EVENT = QStringLiteral("enlarge" VX_ATTENDEE_CONSTANTS_POSTFIX);

// Window geometry, in application pixels.
inline constexpr int BORDER_WEIGHT = 10;
inline constexpr int DOMINANT_WINDOW_WIDTH = 1580;
inline constexpr int DOMINANT_WINDOW_HEIGHT = 970;
inline constexpr int DOMINANT_WINDOW_Y = 130;
inline constexpr int REDUCED_WINDOW_WIDTH = 448;
inline constexpr int REDUCED_WINDOW_HEIGHT = 317;
// Depends on the application's width at every read.
constexpr int DOMINANT_WINDOW_X(int applicationWidth) { return applicationWidth / 2 - DOMINANT_WINDOW_WIDTH / 2; }

#undef VX_ATTENDEE_NOTIFICATION_POSTFIX
#undef VX_ATTENDEE_CONSTANTS_POSTFIX

} // namespace vx::infra::attendee
