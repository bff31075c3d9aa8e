#pragma once

#include <QString>

#define VX_CONFERENCE_HALL_POSTFIX "_com.kestrova.attendee.conferenceHall.ConferenceHallNotificationNames"

namespace vx::attendee::conferenceHall {

class ConferenceHallNotificationNames {
public:
    // Body: the module (QWidget*).
    static inline const QString START_UP = QStringLiteral("start_up" VX_CONFERENCE_HALL_POSTFIX);
    static inline const QString UNREGISTER = QStringLiteral("unregister" VX_CONFERENCE_HALL_POSTFIX);
    // Body of the next three: the row's webcast (std::shared_ptr<WebcastHallLinkFDTO>).
    static inline const QString SHOW_REMIND = QStringLiteral("show_remind" VX_CONFERENCE_HALL_POSTFIX);
    static inline const QString SHOW_SIGNUP = QStringLiteral("show_signup" VX_CONFERENCE_HALL_POSTFIX);
    // Bound with the two above; nothing is done on it.
    static inline const QString SHOW_DETAILS = QStringLiteral("show_details" VX_CONFERENCE_HALL_POSTFIX);
    static inline const QString REFRESH_CONFERENCEHALL_EVENTS =
        QStringLiteral("refresh_conferencehall_events" VX_CONFERENCE_HALL_POSTFIX);
    static inline const QString UPDATE_WEBCAST = QStringLiteral("update_webcast" VX_CONFERENCE_HALL_POSTFIX);
};

} // namespace vx::attendee::conferenceHall
