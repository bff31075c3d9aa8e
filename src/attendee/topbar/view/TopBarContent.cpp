#include "attendee/topbar/view/TopBarContent.h"

#include "common/infra/model/CaptionDictionary.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::attendee::topbar {

using flashproxy::exhibition::TrovInitDataFDTO;
using Events = TopBarAttendeeViewEvents;

namespace {

using vx::infra::caption;

} // namespace

QString completeAddress(const QString& base, const QString& address)
{
    if (address.isEmpty())
        return address;
    if (address.startsWith(QLatin1String("http")) || address.startsWith(QLatin1String("mailto"), Qt::CaseInsensitive))
        return address;
    if (address.startsWith(QLatin1Char('/')))
        return base + address;
    return base + QLatin1Char('/') + address;
}

TopBarLinks readTopBarLinks(const TrovInitDataFDTO& init)
{
    TopBarLinks links;
    for (const auto& link : init.topBarLinks) {
        if (!link)
            continue;
        if (link->linkType == QLatin1String("URL"))
            links.urlEntries << SettingsMenuEntry{link->label, Events::URL_LINK_EVENT, link->parameters};
        else if (link->linkType == QLatin1String("SUPPORT"))
            links.hasSupport = true;
        else if (link->linkType == QLatin1String("LOGOUT"))
            links.hasLogout = true;
    }
    return links;
}

QList<SettingsMenuEntry> settingsMenu(const TrovInitDataFDTO& init, const TopBarContext& context)
{
    const TopBarLinks links = readTopBarLinks(init);
    QList<SettingsMenuEntry> menu;
    menu << SettingsMenuEntry{caption("attendee.topbar.profile.settings", "Profile Settings"), Events::PROFILE_EVENT};
    if (init.supportedLocales.size() > 1)
        menu << SettingsMenuEntry{caption("attendee.topbar.language", "Language"), Events::CHANGE_LANGUAGE_EVENT};
    menu << links.urlEntries;
    if (context.stakeholder)
        menu << SettingsMenuEntry{caption("organizer.monitoring.label", "Monitoring"), Events::MONITORING_EVENT};
    menu << SettingsMenuEntry{caption("attendee.topbar.help.screen", "Help Screen"), Events::ATTENDEE_GUIDE_EVENT};
    if (links.hasSupport)
        menu << SettingsMenuEntry{caption("links.supportBtn", "Support"), Events::SUPPORT_EVENT};
    menu << SettingsMenuEntry{caption("mobile.about", "About"), Events::ABOUT_EVENT};
    const auto& terms = context.branding;
    menu << SettingsMenuEntry{terms ? terms->ppTitle : QString(), Events::URL_LINK_EVENT,
                              completeAddress(context.dynamicBase, terms ? terms->ppURL : QString())};
    menu << SettingsMenuEntry{terms ? terms->touTitle : QString(), Events::URL_LINK_EVENT,
                              completeAddress(context.dynamicBase, terms ? terms->touURL : QString())};
    menu << SettingsMenuEntry{caption("mobile.refresh", "Refresh"), Events::REFRESH_EVENT};
    if (links.hasLogout)
        menu << SettingsMenuEntry{caption("links.logoutBtn", "Logout"), Events::LOGOUT_EVENT};
    return menu;
}

TopBarContent topBarContent(const TrovInitDataFDTO& init, const TopBarContext& context)
{
    using Types = TopBarButtonDataTypes;
    TopBarContent content;
    QList<TopBarButtonData>& b = content.buttons;
    const bool live = context.liveLocations > 0;
    if (init.liveIndicationEnabled && context.nowLiveAvailable)
        b << TopBarButtonData({}, {}, Events::NOW_LIVE_EVENT, Types::NOW_LIVE, live, true);
    if (init.whatsNewPopupEnabled) {
        content.whatsNewOffered = true;
        b << TopBarButtonData(caption("attendee.topbar.whats.new.button", "What's New"), QStringLiteral("WhatsNewIcon"),
                              Events::WHATS_NEW_EVENT, Types::WHATS_NEW, !live, true);
    }
    if (init.announcementsEnabled)
        b << TopBarButtonData(caption("TreeView.AnouncmentBtn", "Announcements"), QStringLiteral("AnnouncementsIcon"),
                              Events::ANNOUNCEMENTS_EVENT, Types::STANDARD, true, true);
    if (init.agendaEnabled)
        b << TopBarButtonData(caption("topBar.agendaButton", "Agenda"), QStringLiteral("AgendaIcon"),
                              Events::AGENDA_EVENT, Types::STANDARD, true, true);
    if (init.briefcaseConfiguration && init.briefcaseConfiguration->briefcaseEnabled) {
        content.hasBriefcase = true;
        b << TopBarButtonData(caption("attendee.topbar.briefCase", "Briefcase"), QStringLiteral("BriefCaseIcon"),
                              Events::BRIEFCASE_EVENT, Types::BRIEFCASE, true, true);
    }
    if (init.blogsEnabled)
        b << TopBarButtonData(caption("attendee.topbar.blog", "Blog"), QStringLiteral("BlogIcon"), Events::BLOG_EVENT,
                              Types::STANDARD, true, true);
    if (init.searchEnabled) {
        const auto& venue = init.venueConfiguration;
        const bool visitors = venue && venue->attendeeBarConfiguration && venue->attendeeBarConfiguration->attendeeBarEnabled;
        b << TopBarButtonData({}, {}, {}, Types::SEARCH, true, false, visitors);
    }
    if (readTopBarLinks(init).hasSupport)
        b << TopBarButtonData(caption("links.supportBtn", "Support"), QStringLiteral("SupportIcon"),
                              Events::SUPPORT_EVENT, Types::STANDARD, true, false);
    b << TopBarButtonData({}, completeAddress(context.staticBase, context.avatarUrl), {}, Types::SETTINGS, true, false,
                          QVariant::fromValue(settingsMenu(init, context)));
    return content;
}

} // namespace vx::attendee::topbar
