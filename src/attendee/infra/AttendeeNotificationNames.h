/*
 * Defines the attendee notification names as constant strings, each a short part joined at compile
 * time to one common postfix. The postfix is a macro because only literals can be joined inside
 * QStringLiteral; a QString constant could not be. The macro is removed again at the end, so it
 * does not reach the files that include this header.
 */
#pragma once

#include <QString>

// Each value is a short name, "_" and the qualified name of this class, so
// that no two features share a notification name.
#define VX_ATTENDEE_NOTIFICATION_POSTFIX "_com.kestrova.attendee.infra.AttendeeNotificationNames"

namespace vx::attendee {

// The short parts follow no single style: snake case, camel case and capitals occur side by side.
// QString compares with regard to case by default, so use the constant instead of typing the text.
class AttendeeNotificationNames {
public:
    // The same postfix as a QString, for code that needs it at run time, where the macro is no
    // longer defined.
    static inline const QString POSTFIX = QStringLiteral(VX_ATTENDEE_NOTIFICATION_POSTFIX);

    // The two neighbouring literals become one before the string is built, so the value is
    // main_application_proxy_initialized followed directly by the postfix, whose first character
    // is the underscore between them.
    static inline const QString MAIN_APPLICATION_PROXY_INITIALIZED = QStringLiteral("main_application_proxy_initialized" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    // Three other short parts begin with this one, as change_location_cancelled does. The full
    // values do not overlap in that way, because the postfix follows change_location at once; a
    // test on the short part alone would match all four.
    static inline const QString CHANGE_LOCATION = QStringLiteral("change_location" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString CHANGE_LOCATION_AFTER_CONFIRMATION = QStringLiteral("change_location_after_confirmation" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString CHANGE_LOCATION_CANCELLED = QStringLiteral("change_location_cancelled" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString LOCATION_CHANGED = QStringLiteral("location_changed" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString LOCATION_ERROR = QStringLiteral("location_error" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString SHOW_LOCATION_NO_ALLOWED_ALERT = QStringLiteral("show_location_no_allowed_alert" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString CHANGE_LOCATION_EFFECT_ENDED = QStringLiteral("change_location_effect_ended" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    // Showing and hiding are two notifications without a shared state in the name, so a listener
    // that handles the shadow needs both.
    static inline const QString SHOW_BACKGROUND_SHADOW = QStringLiteral("show_background_shadow" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString HIDE_BACKGROUND_SHADOW = QStringLiteral("hide_background_shadow" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString SHOW_WEBCAST_MORE_DETAILS = QStringLiteral("show_webcast_more_details" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString UPDATE_WEBCAST_DATA = QStringLiteral("update_webcast_data" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    // VideoItemRenderer has a constant of the same name and the same short part but with another
    // postfix. The row's event and this notification are therefore different texts, and one cannot
    // stand in for the other.
    static inline const QString SHOW_VIDEO_ITEM = QStringLiteral("showVideoItem" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString SHOW_COURSE_NOT_IN_VENUE_ALERT = QStringLiteral("show_course_not_in_venue_alert" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString COURSE_SHOW_MORE_DETAILS = QStringLiteral("course_show_more_details" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString SHOW_MULTI_CREDITS_POPUP = QStringLiteral("show_multi_credits_popup" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString FULL_WINDOW = QStringLiteral("fullWindow" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString PLAY_INTROE = QStringLiteral("play_intro" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString OPEN_CLOSE_DIRECTORY = QStringLiteral("open_close_directory" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString STAGE_CLICK = QStringLiteral("stage_click" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString NETWORKING_POSITION_CHANGED = QStringLiteral("networking_position_changed" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString TRACK_SOCIAL_MEDIA = QStringLiteral("track_social_media" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString GREETING_EFFECT_START = QStringLiteral("GREETING_EFFECT_START" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString GREETING_EFFECT_END = QStringLiteral("GREETING_EFFECT_END" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString SHOW_INACTIVITY_ALERT = QStringLiteral("show_inactivity_alert" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString SHOW_HELP = QStringLiteral("SHOW_HELP" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    // Differs from LOCATION_CHANGED in more than case: this one speaks of a change that is
    // pending, the other of one that is done.
    static inline const QString LOCATION_CHANGE_PENDING = QStringLiteral("LOCATION_CHANGE_PENDING" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString SHOW_MENU = QStringLiteral("SHOW_MENU" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString HIDE_MENU = QStringLiteral("HIDE_MENU" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString OPEN_PHONE_SETTINGS = QStringLiteral("OPEN_PHONE_SETTINGS" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    // The phone has its own pair for the shadow. A listener for SHOW_BACKGROUND_SHADOW does not
    // match this name, since the comparison takes the whole text.
    static inline const QString PHONE_SHOW_BACKGROUND_SHADOW = QStringLiteral("PHONE_SHOW_BACKGROUND_SHADOW" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString PHONE_HIDE_BACKGROUND_SHADOW = QStringLiteral("PHONE_HIDE_BACKGROUND_SHADOW" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString MUTE_BACKGROUND_VIDEO = QStringLiteral("mute_background_video" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString PHONE_MENU_BUTTON_CLICK = QStringLiteral("PHONE_MENU_BUTTON_CLICK" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    static inline const QString CALCULATE_ROTATION_STATUS = QStringLiteral("CALCULATE_ROTATION_STATUS" VX_ATTENDEE_NOTIFICATION_POSTFIX);
    // A new name belongs above the #undef at the end, as the macro must still be defined where the
    // name is built.
    static inline const QString CLOSE_FILES_POPUP_ON_VIDEO = QStringLiteral("CLOSE_FILES_POPUP_ON_VIDEO" VX_ATTENDEE_NOTIFICATION_POSTFIX);

};

} // namespace vx::attendee

#undef VX_ATTENDEE_NOTIFICATION_POSTFIX
