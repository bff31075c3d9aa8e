#pragma once

#include <QString>

namespace vx::attendee::networking {

class NetworkingNotificationNames {
public:
    // No body: the networking bar opens its visitor list with its rows in the privileged form.
    static inline const QString OPEN_PRIVILEGED_NETWORKING =
        QStringLiteral("open_privileged_networking_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // Sent by the visitor repository. READY once, at the first counts answer
    // or refusal; RESET at the end of every reset of its lists; the two
    // counts, with the count (qint32) as body, each time one is set;
    // REPS_REFRESHED after every representatives answer; OFFLINES_INJECTED
    // after a top-up of the all list with offline people.
    static inline const QString NETWORKING_VISITOR_REPOSITORY_READY =
        QStringLiteral("networking_visitor_repository_ready_com.kestrova.attendee.networking.NetworkingNotificationNames");
    static inline const QString NETWORKING_VISITOR_REPOSITORY_RESET =
        QStringLiteral("networking_visitor_repository_reset_com.kestrova.attendee.networking.NetworkingNotificationNames");
    static inline const QString VENUE_VISITORS_NUMBER_UPDATED =
        QStringLiteral("venue_visitors_number_updated_com.kestrova.attendee.networking.NetworkingNotificationNames");
    static inline const QString LOCATION_VISITORS_NUMBER_UPDATED =
        QStringLiteral("location_visitors_number_updated_com.kestrova.attendee.networking.NetworkingNotificationNames");
    static inline const QString REPS_REFRESHED =
        QStringLiteral("reps_refreshed_com.kestrova.attendee.networking.NetworkingNotificationNames");
    static inline const QString OFFLINES_INJECTED =
        QStringLiteral("offlines_injected_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // Sent by the LinkedIn client, no body: a CONNECTED status was taken, or any other.
    static inline const QString LINKED_IN_PROXY_CONNECTED =
        QStringLiteral("linked_in_proxy_connected_com.kestrova.attendee.networking.NetworkingNotificationNames");
    static inline const QString LINKED_IN_LOG_OUT =
        QStringLiteral("linked_in_log_out_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // No body: opens the LinkedIn PIN popup (nothing sends it today).
    static inline const QString LINKED_IN_PROXY_REQUESTING_PIN =
        QStringLiteral("linked_in_proxy_requesting_pin_com.kestrova.attendee.networking.NetworkingNotificationNames");
};

} // namespace vx::attendee::networking
