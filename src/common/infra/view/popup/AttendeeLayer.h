#pragma once

#include "attendee/infra/AttendeeNotificationNames.h"

// Sizes of the attendee layer's windows and the attendee names that the popup
// framework reads, beside the layer's events (AttendeeNames.names), whose
// header includes this one. The attendee layer owns them; its notification
// names are taken from its header-only name class; its constants belong to a
// class on a floor above (AttendeeConstants, which checks them against these)
// and are written out here.
namespace vx::infra::attendee {

using vx::attendee::AttendeeNotificationNames;

// Notifications that the navigation mediator answers or sends. References
// to the attendee layer's constants: header-only, so no link dependency.
inline const auto& FULL_WINDOW = AttendeeNotificationNames::FULL_WINDOW;
inline const auto& HIDE_BACKGROUND_SHADOW = AttendeeNotificationNames::HIDE_BACKGROUND_SHADOW;
// The networking bar's position in stage coordinates.
inline const auto& NETWORKING_POSITION_CHANGED = AttendeeNotificationNames::NETWORKING_POSITION_CHANGED;

// Window geometry, in application pixels.
inline constexpr int BORDER_WEIGHT = 10;
inline constexpr int DOMINANT_WINDOW_WIDTH = 1580;
inline constexpr int DOMINANT_WINDOW_HEIGHT = 970;
inline constexpr int DOMINANT_WINDOW_Y = 130;
inline constexpr int REDUCED_WINDOW_WIDTH = 448;
inline constexpr int REDUCED_WINDOW_HEIGHT = 317;
// Depends on the application's width at every read.
constexpr int DOMINANT_WINDOW_X(int applicationWidth) { return applicationWidth / 2 - DOMINANT_WINDOW_WIDTH / 2; }

} // namespace vx::infra::attendee
