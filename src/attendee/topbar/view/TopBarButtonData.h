#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace vx::attendee::topbar {

// The kinds of top-bar button.
struct TopBarButtonDataTypes {
    static inline const QString STANDARD = QStringLiteral("Standard");
    static inline const QString NOW_LIVE = QStringLiteral("now_live");
    static inline const QString PROFILE = QStringLiteral("profile");
    static inline const QString SEARCH = QStringLiteral("search");
    static inline const QString SETTINGS = QStringLiteral("settings");
    static inline const QString BRIEFCASE = QStringLiteral("briefcase");
    static inline const QString WHATS_NEW = QStringLiteral("whats_new");
};

// One entry of the settings menu: the shown text, the view event that
// choosing it dispatches, and for link entries the address to open.
struct SettingsMenuEntry {
    QString label;
    QString data;
    QString url;

    bool operator==(const SettingsMenuEntry&) const = default;
};

// One button of the bar.
struct TopBarButtonData {
    TopBarButtonData(QString label, QVariant imageUrl, QString eventName, QString type = TopBarButtonDataTypes::STANDARD,
                     bool isVisible = true, bool isHideable = false, QVariant additionalInfo = {})
        : label(std::move(label)), imageUrl(std::move(imageUrl)), type(std::move(type)), eventName(std::move(eventName)),
          isVisible(isVisible), isHideable(isHideable), additionalInfo(std::move(additionalInfo))
    {
    }

    QString label;
    QVariant imageUrl; // a built-in picture's name or a picture address
    QString type;
    QString eventName;
    bool isVisible = true;
    bool isHideable = false; // in the row the search box masks away
    QVariant additionalInfo; // search: visitor search offered; settings: the menu
};

// The events the top bar view dispatches.
struct TopBarAttendeeViewEvents {
#define VX_TOP_BAR_EVENT(name, shortName)                                                                            \
    static inline const QString name = QStringLiteral(shortName "_com.kestrova.attendee.topbar.view.TopBarAttendeeView");
    VX_TOP_BAR_EVENT(NOW_LIVE_EVENT, "now_live_event")
    VX_TOP_BAR_EVENT(WHATS_NEW_EVENT, "whats_new_event")
    VX_TOP_BAR_EVENT(ANNOUNCEMENTS_EVENT, "announcements_event")
    VX_TOP_BAR_EVENT(AGENDA_EVENT, "agenda_event")
    VX_TOP_BAR_EVENT(BRIEFCASE_EVENT, "briefcase_event")
    VX_TOP_BAR_EVENT(BLOG_EVENT, "blog_event")
    VX_TOP_BAR_EVENT(SUPPORT_EVENT, "support_event")
    VX_TOP_BAR_EVENT(PROFILE_EVENT, "profile_event")
    VX_TOP_BAR_EVENT(CHANGE_LANGUAGE_EVENT, "change_language_event")
    VX_TOP_BAR_EVENT(MONITORING_EVENT, "monitoring_event")
    VX_TOP_BAR_EVENT(ATTENDEE_GUIDE_EVENT, "attendee_guide_event")
    VX_TOP_BAR_EVENT(ABOUT_EVENT, "about_event")
    VX_TOP_BAR_EVENT(REFRESH_EVENT, "refresh_event")
    VX_TOP_BAR_EVENT(LOGOUT_EVENT, "logout_event")
    VX_TOP_BAR_EVENT(URL_LINK_EVENT, "url_link_event")
#undef VX_TOP_BAR_EVENT
};

} // namespace vx::attendee::topbar
