#pragma once

#include "attendee/agenda/AgendaNotificationNames.h"
#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/monitoring/MonitoringNotificationNames.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/searchUserSuggestions/SearchUserSuggestionsNotificationNames.h"
#include "attendee/whatsNew/WhatsNewNotificationNames.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/profile/ProfileNotificationNames.h"

#include <QString>

namespace vx::attendee::topbar {

class TopbarAttendeeNotificationNames {
public:
    // Body: the full address of the attendee's new picture (QString).
    static inline const QString UPDATE_AVATAR =
        QStringLiteral("update_avatar_com.kestrova.attendee.topbar.TopbarAttendeeNotificationNames");
};

// The requests the top bar sends to other features: the names the top bar
// can see are their owners' own; those of features on the floors above it
// (search, What's New) and of the webcast are written out under their
// owners' names, for their commands to bind.
struct TopBarFeatureRequests {
    // No body.
    static inline const QString& SHOW_AGENDA_WINDOW = agenda::AgendaNotificationNames::SHOW_AGENDA_WINDOW;
    static inline const auto& SHOW_BRIEFCASE_WINDOW = briefcase::BriefcaseNotificationNames::SHOW_BRIEFCASE_WINDOW;
    static inline const auto& VIEW_MESSAGE = briefcase::BriefcaseNotificationNames::VIEW_MESSAGE;
    static inline const auto& SHOW_SETTINGS_PROFILE_WINDOW =
        common::profile::ProfileNotificationNames::SHOW_SETTINGS_PROFILE_WINDOW;
    static inline const QString& SHOW_MONITORING_POPUP = monitoring::MonitoringNotificationNames::SHOW_MONITORING_POPUP;
    // Body: QList<HelpScreenItemData>.
    static inline const QString& SHOW_HELP_SCREEN = common::helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN;
    static inline const auto& CLOSE_USER_SEARCH_SUGGESTIONS =
        searchUserSuggestions::SearchUserSuggestionsNotificationNames::CLOSE_USER_SEARCH_SUGGESTIONS;
    // Body: the search text (QString).
    static inline const QString& SEARCH_VISITORS = networking::NetworkingNotificationNames::SEARCH_VISITORS;
    // Body: the search text (QString).
    static inline const QString SHOW_SEARCH_CONTENT_WINDOW = QStringLiteral(
        "show_search_content_window_com.kestrova.attendee.searchContent.SearchContentAttendeeNotificationNames");
    // Body: a display name, or "" to look it up.
    static inline const QString& SHOW_WHATS_NEW_WINDOW = whatsNew::WhatsNewNotificationNames::SHOW_WHATS_NEW_WINDOW;
    // Body: true; sent by the confirmation of a logout.
    static inline const QString USER_LOGOUT =
        QStringLiteral("user_logout_com.kestrova.webcast.KestrovaWebcastNotificationNames");
    static inline const QString USER_REFRESH =
        QStringLiteral("user_refresh_com.kestrova.webcast.KestrovaWebcastNotificationNames");
};

} // namespace vx::attendee::topbar
