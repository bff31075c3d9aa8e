#pragma once

#include <QPointF>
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
    // Body: bool, whether the booth being entered offers representatives;
    // sent by a booth before its LOCATION_CHANGED.
    static inline const QString REPS_ENABLED =
        QStringLiteral("reps_enabled_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // Body: the search text (QString), from the top bar's people search.
    static inline const QString SEARCH_VISITORS =
        QStringLiteral("search_visitors_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // Body: the networking view's embedded advanced search view (an AdvancedSearchView*).
    static inline const QString SHOW_ADVANCED_SEARCH =
        QStringLiteral("show_advanced_search_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // Body: std::shared_ptr<UsersSearchResultFDTO>, the advanced search's answer.
    static inline const QString ADVANCED_SEARCH_RESULTS =
        QStringLiteral("advanced_search_results_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // No body: the advanced search closed (every time it closes).
    static inline const QString ADVANCED_SEARCH_CLOSED =
        QStringLiteral("advanced_search_closed_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // No body: the people grid was entered, so the advanced search closes.
    static inline const QString REMOVE_ADVANCED_SEARCH =
        QStringLiteral("remove_advanced_search_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // No body: opens the invite-a-friend popup.
    static inline const QString SHOW_INVITE_FRIEND =
        QStringLiteral("show_invite_friend_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // Body: std::shared_ptr<ShowUserSmallCardPayload>; opens that person's card, and a card
    // open for another person closes.
    static inline const QString SHOW_USER_SMALL_CARD =
        QStringLiteral("show_user_small_card_com.kestrova.attendee.networking.NetworkingNotificationNames");
    // Body: double, a session suffix: that person's card closes a second later
    // unless the pointer enters it.
    static inline const QString REMOVE_USER_SMALL_CARD =
        QStringLiteral("remove_user_small_card_com.kestrova.attendee.networking.NetworkingNotificationNames");
};

// The body of SHOW_USER_SMALL_CARD: the person and the application point
// (scaled coordinates) above which the card stands centred.
struct ShowUserSmallCardPayload {
    ShowUserSmallCardPayload(double sessionSuffix, QPointF point) : sessionSuffix(sessionSuffix), point(point) {}
    double sessionSuffix;
    QPointF point;
};

} // namespace vx::attendee::networking
