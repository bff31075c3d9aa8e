#include "attendee/topbar/model/BriefcaseCount.h"
#include "attendee/topbar/model/TopBarReadiness.h"
#include "attendee/topbar/view/TopBarContent.h"

#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::attendee::topbar {
namespace {

using namespace flashproxy::exhibition;
using Events = TopBarAttendeeViewEvents;

std::shared_ptr<TopBarLinkFDTO> link(const QString& type, const QString& label = {}, const QString& parameters = {})
{
    auto l = std::make_shared<TopBarLinkFDTO>();
    l->linkType = type;
    l->label = label;
    l->parameters = parameters;
    return l;
}

TrovInitDataFDTO everything()
{
    TrovInitDataFDTO init;
    init.liveIndicationEnabled = init.whatsNewPopupEnabled = init.announcementsEnabled = init.agendaEnabled = true;
    init.blogsEnabled = init.searchEnabled = true;
    init.briefcaseConfiguration = std::make_shared<BriefcaseConfigurationFDTO>();
    init.briefcaseConfiguration->briefcaseEnabled = true;
    init.venueConfiguration = std::make_shared<VenueConfigurationFDTO>();
    init.venueConfiguration->attendeeBarConfiguration = std::make_shared<AttendeeBarConfigurationFDTO>();
    init.venueConfiguration->attendeeBarConfiguration->attendeeBarEnabled = true;
    init.supportedLocales = {std::make_shared<flashproxy::LocaleInfoFDTO>(), std::make_shared<flashproxy::LocaleInfoFDTO>()};
    init.topBarLinks = {link(QStringLiteral("URL"), QStringLiteral("Venue map"), QStringLiteral("maps/venue.html")),
                        link(QStringLiteral("HELP")), link(QStringLiteral("SUPPORT")),
                        link(QStringLiteral("URL"), QStringLiteral("Sponsors"), QStringLiteral("https://sponsors.example")),
                        link(QStringLiteral("LOGOUT")), link(QStringLiteral("FEEDBACK"))};
    return init;
}

TopBarContext context(bool stakeholder = true, int live = 0)
{
    auto terms = std::make_shared<TrovBrandingAndTOUConfigFDTO>();
    terms->ppTitle = QStringLiteral("Privacy");
    terms->ppURL = QStringLiteral("privacy.html");
    terms->touTitle = QStringLiteral("Terms of use");
    terms->touURL = QStringLiteral("/terms.html");
    return TopBarContext{.liveLocations = live,
                         .stakeholder = stakeholder,
                         .avatarUrl = QStringLiteral("avatars/me.png"),
                         .staticBase = QStringLiteral("https://static.example"),
                         .dynamicBase = QStringLiteral("https://dyn.example"),
                         .branding = terms};
}

QStringList events(const QList<SettingsMenuEntry>& menu)
{
    QStringList out;
    for (const SettingsMenuEntry& e : menu)
        out << (e.data == Events::URL_LINK_EVENT ? e.label : e.data);
    return out;
}

// The menu in its fixed order: URL links keep the server's order and their
// addresses unchanged, privacy and terms are completed with the dynamic base.
TEST(TopBarSettingsMenu, HoldsTheEntriesTheVenueAsksForInOrder)
{
    const QList<SettingsMenuEntry> menu = settingsMenu(everything(), context());
    EXPECT_EQ(events(menu),
              (QStringList{Events::PROFILE_EVENT, Events::CHANGE_LANGUAGE_EVENT, QStringLiteral("Venue map"),
                           QStringLiteral("Sponsors"), Events::MONITORING_EVENT, Events::ATTENDEE_GUIDE_EVENT,
                           Events::SUPPORT_EVENT, Events::ABOUT_EVENT, QStringLiteral("Privacy"),
                           QStringLiteral("Terms of use"), Events::REFRESH_EVENT, Events::LOGOUT_EVENT}));
    EXPECT_EQ(menu[2].url, QStringLiteral("maps/venue.html"));
    EXPECT_EQ(menu[3].url, QStringLiteral("https://sponsors.example"));
    EXPECT_EQ(menu[8].url, QStringLiteral("https://dyn.example/privacy.html"));
    EXPECT_EQ(menu[9].url, QStringLiteral("https://dyn.example/terms.html"));
    EXPECT_EQ(menu[0].label, QStringLiteral("Profile Settings"));
}

TEST(TopBarSettingsMenu, LeavesOutWhatTheVenueDoesNotAskFor)
{
    TrovInitDataFDTO init;
    init.supportedLocales = {std::make_shared<flashproxy::LocaleInfoFDTO>()};
    EXPECT_EQ(events(settingsMenu(init, context(false))),
              (QStringList{Events::PROFILE_EVENT, Events::ATTENDEE_GUIDE_EVENT, Events::ABOUT_EVENT,
                           QStringLiteral("Privacy"), QStringLiteral("Terms of use"), Events::REFRESH_EVENT}));
}

// The buttons in their order and rows; Now Live and What's New swap on the
// live count; the settings button shows the attendee's picture.
TEST(TopBarButtons, FollowTheVenueSwitchesAndTheLiveCount)
{
    for (const int live : {0, 2}) {
        SCOPED_TRACE(live);
        const TopBarContent content = topBarContent(everything(), context(true, live));
        QStringList kinds;
        for (const TopBarButtonData& b : content.buttons)
            kinds << (b.type == TopBarButtonDataTypes::STANDARD ? b.eventName : b.type);
        EXPECT_EQ(kinds, (QStringList{TopBarButtonDataTypes::NOW_LIVE, TopBarButtonDataTypes::WHATS_NEW,
                                      Events::ANNOUNCEMENTS_EVENT, Events::AGENDA_EVENT, TopBarButtonDataTypes::BRIEFCASE,
                                      Events::BLOG_EVENT, TopBarButtonDataTypes::SEARCH, Events::SUPPORT_EVENT,
                                      TopBarButtonDataTypes::SETTINGS}));
        EXPECT_EQ(content.buttons[0].isVisible, live > 0);
        EXPECT_EQ(content.buttons[1].isVisible, live == 0);
        EXPECT_TRUE(content.buttons[5].isHideable);
        EXPECT_FALSE(content.buttons[6].isHideable);
        EXPECT_TRUE(content.buttons[6].additionalInfo.toBool());
        EXPECT_EQ(content.buttons[8].imageUrl.toString(), QStringLiteral("https://static.example/avatars/me.png"));
        EXPECT_EQ(content.buttons[8].additionalInfo.value<QList<SettingsMenuEntry>>().size(), 12);
        EXPECT_TRUE(content.whatsNewOffered);
        EXPECT_TRUE(content.hasBriefcase);
    }
    const TopBarContent bare = topBarContent(TrovInitDataFDTO(), context());
    ASSERT_EQ(bare.buttons.size(), 1);
    EXPECT_EQ(bare.buttons[0].type, TopBarButtonDataTypes::SETTINGS);
    EXPECT_FALSE(bare.hasBriefcase);
}

// Without the now-live model the bar has no Now Live button, and What's
// New shows.
TEST(TopBarButtons, NoNowLiveWithoutTheModel)
{
    TopBarContext without = context(true, 3);
    without.nowLiveAvailable = false;
    const TopBarContent content = topBarContent(everything(), without);
    EXPECT_EQ(content.buttons[0].type, TopBarButtonDataTypes::WHATS_NEW);
}

class FakeNowLive : public NowLiveStatusI {
public:
    bool isInitialized() const override { return initialized; }
    bool hasFailed() const override { return failed; }
    int totalNumOfLiveLocations() const override { return 0; }
    bool initialized = false;
    bool failed = false;
};

// The bar starts once view, venue data and now-live model are ready; an
// absent, failed or silent model lets it start without Now Live.
TEST(TopBarReadiness, StartsOnceEverythingIsReadyAndNeverWaitsForever)
{
    vx::test::ScopedVirtualClock clock;
    struct Case {
        const char* name;
        bool hasModel;
        bool answers;
        bool fails;
        bool expectedWithNowLive;
    } cases[] = {{"ready", true, true, false, true},
                 {"absent", false, false, false, false},
                 {"failed", true, false, true, false},
                 {"silent", true, false, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto model = std::make_shared<FakeNowLive>();
        QList<bool> starts;
        TopBarReadiness readiness([&]() -> std::shared_ptr<NowLiveStatusI> { return k.hasModel ? model : nullptr; },
                                  [&](bool withNowLive) { starts << withNowLive; });
        readiness.setVenueReady();
        EXPECT_TRUE(starts.isEmpty()) << "the view is not there yet";
        readiness.setViewReady();
        if (k.hasModel) {
            EXPECT_TRUE(starts.isEmpty()) << "the model has not answered";
            model->initialized = k.answers;
            model->failed = k.fails;
            if (k.answers || k.fails)
                readiness.check();
            else
                clock.advance(TopBarReadiness::NOW_LIVE_WAIT_MS);
        }
        ASSERT_EQ(starts.size(), 1);
        EXPECT_EQ(starts[0], k.expectedWithNowLive);
        model->initialized = true;
        readiness.check();
        clock.advance(TopBarReadiness::NOW_LIVE_WAIT_MS * 2);
        EXPECT_EQ(starts.size(), 1) << "it starts once";
    }
}

TEST(TopBarAddresses, CompletedWithTheBaseUnlessAbsolute)
{
    const QString base = QStringLiteral("https://b.example");
    const std::pair<const char*, const char*> cases[] = {
        {"http://a.example/x", "http://a.example/x"}, {"MAILTO:me@example.com", "MAILTO:me@example.com"},
        {"/page.html", "https://b.example/page.html"}, {"page.html", "https://b.example/page.html"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(completeAddress(base, QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// Unread notes count; a note the count never held leaves it as it is, so
// it never goes below 0.
TEST(BriefcaseCount, CountsUnreadNotesAndNeverGoesBelowZero)
{
    const QString note = BriefcaseCount::NOTE;
    const QString question = QStringLiteral("WEBCAST_QUESTION");
    BriefcaseCount count;
    count.setUnread(1);
    EXPECT_TRUE(count.added(10, false, note));
    EXPECT_FALSE(count.added(10, false, note)) << "the same note counts once";
    EXPECT_FALSE(count.added(11, true, note));
    EXPECT_FALSE(count.added(12, false, question));
    EXPECT_EQ(count.count(), 2);

    count.viewed(10, note);
    EXPECT_EQ(count.count(), 1);
    count.viewed(12, question);
    EXPECT_EQ(count.count(), 1);
    count.viewed(99, note); // one of the first answer's notes
    EXPECT_EQ(count.count(), 0);
    count.viewed(98, note);
    count.removed(97, false, note);
    EXPECT_EQ(count.count(), 0);

    EXPECT_TRUE(count.added(20, false, note));
    count.removed(20, true, note); // a read note was not counted as unread
    EXPECT_EQ(count.count(), 1);
    count.removed(20, false, note);
    EXPECT_EQ(count.count(), 0);
    count.setUnread(-4);
    EXPECT_EQ(count.count(), 0);
}

} // namespace
} // namespace vx::attendee::topbar
