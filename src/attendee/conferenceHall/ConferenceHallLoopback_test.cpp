// The conference hall end to end: the client opened on the sample event on a
// tablet, the hall entered, against the sample server over loopback.
#include "attendee/conferenceHall/ConferenceHallLocation.h"

#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "attendee/conferenceHall/view/mediators/ConferenceHallModuleMediator.h"
#include "attendee/conferenceHall/view/modules/ConferenceHallModule.h"
#include "attendee/conferenceHall/view/popups/WebcastRemindMe.h"
#include "attendee/conferenceHall/view/renderers/ConferenceHallWebcastItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/WebcastMoreDetails.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/subscription/pub/SubscriptionRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "mobile/phone/attendee/mediators/PhoneConferenceHallMediator.h"
#include "mobile/phone/attendee/views/PhoneConferenceHallView.h"
#include "testsupport/Tap.h"
#include "platform/runtime/Scheduler.h"
#include "testsupport/VenueLoopback.h"

#include <QDateTime>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>

namespace vx::attendee::conferenceHall {
namespace {

// The hall's dates are written relative to the day the sample is served:
// the text of the day so many days from today, at that time when given.
QString day(int days, const char* at = nullptr)
{
    const QDate date = QDateTime::fromMSecsSinceEpoch(platform::runtime::scheduler().currentTimeMs()).date().addDays(days);
    return at ? QLocale::c().toString(QDateTime(date, QTime::fromString(QString::fromLatin1(at), QStringLiteral("HH:mm"))),
                                      QStringLiteral("d MMM yyyy, HH:mm"))
              : QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
}

using Row = ConferenceHallWebcastItemRenderer;

class ConferenceHallLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerConferenceHall(context);
    }

    std::shared_ptr<ConferenceHallModuleMediator> mediator() const
    {
        return mediatorNamed<ConferenceHallModuleMediator>(AttendeeMediatorNames::CONFERENCE_HALL_MODULE_MEDIATOR);
    }

    // The client in the conference hall, its catalogue listed.
    void enterHall()
    {
        open();
        if (HasFatalFailure())
            return;
        go(QStringLiteral("LOC_CONF_HALL_1"), QStringLiteral("CONFERENCE_HALL"), 2);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isHallShown() && currentLocation() == QStringLiteral("LOC_CONF_HALL_1");
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        hall = mediator()->module();
    }

    // On a phone already open: the hall entered, its resident screen shown.
    mobile::PhoneConferenceHallView* enterPhoneHall()
    {
        go(QStringLiteral("LOC_CONF_HALL_1"), QStringLiteral("CONFERENCE_HALL"), 2);
        std::shared_ptr<mobile::PhoneConferenceHallMediator> phone;
        const bool shown = pump([&] {
            phone = mediatorNamed<mobile::PhoneConferenceHallMediator>(mobile::PhoneConferenceHallMediator::NAME);
            return phone && phone->view()->isVisible() && currentLocation() == QStringLiteral("LOC_CONF_HALL_1");
        });
        EXPECT_TRUE(shown) << qPrintable(operations().join(' '));
        return shown ? phone->view() : nullptr;
    }

    QList<Row*> rows() const
    {
        QList<Row*> out;
        platform::ui::WidgetList* list = hall->conferenceList();
        for (int i = 0; i < list->rowCount(); ++i)
            out << qobject_cast<Row*>(list->rowWidget(i));
        return out;
    }
    Row* row(const QString& title) const
    {
        for (Row* r : rows())
            if (r && r->title()->text() == title)
                return r;
        return nullptr;
    }
    static void click(platform::ui::Button* button) { button->click(); }

    ConferenceHallModule* hall = nullptr;
};

struct RowCase {
    const char* title;
    const char* status;   // empty: no status shown
    quint32 colour;
    QString date;         // empty: no date shown
    const char* action;   // "play", "signup" or "registered"
    bool ticked;
    bool podcast;
    bool rating;
};

// Each row says its state as the hall lists it: status text and colour, date,
// the one action button, the visit tick, podcast and rating.
TEST_F(ConferenceHallLoopback, RowsShowEachWebcastsStateInTheAnswersOrder)
{
    enterHall();
    const auto list = rows();
    ASSERT_EQ(list.size(), 8);
    const RowCase cases[] = {
        {"Opening Keynote", "Live Broadcast", Row::COLOR_LIVE, {}, "play", false, false, true},
        {"Product Deep Dive", "On Demand Session", Row::COLOR_ON_DEMAND, {}, "play", true, true, true},
        {"Roadmap Q&A", "Upcoming Broadcast", Row::COLOR_ON_DEMAND, day(1, "16:00"), "signup", false, false,
         false},
        {"Phone sample webcast", "Upcoming Broadcast", Row::COLOR_ON_DEMAND, day(1, "18:00"), "signup", false,
         false, false},
        {"Partner Showcase", "Upcoming Broadcast", Row::COLOR_ON_DEMAND, day(2, "11:00"), "registered", false,
         false, false},
        {"Security Briefing", "On Demand Session", Row::COLOR_ON_DEMAND, "Available on: " + day(3), "play", false,
         false, true},
        {"Slides Walkthrough", "", Row::COLOR_ON_DEMAND, "Broadcast on: " + day(-2, "15:30"), "play", false, false,
         false},
        {"Ask the Experts", "Live Moderated Chat", Row::COLOR_LIVE, {}, "play", false, false, false},
    };
    for (int i = 0; i < 8; ++i) {
        const RowCase& c = cases[i];
        SCOPED_TRACE(c.title);
        Row* r = list[i];
        ASSERT_TRUE(r);
        EXPECT_EQ(r->title()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(r->webcastStatus()->isHidden() ? QString() : r->webcastStatus()->text(), QString::fromUtf8(c.status));
        if (*c.status) {
            EXPECT_EQ(r->statusColor(), c.colour);
        }
        EXPECT_EQ(r->date()->isHidden() ? QString() : r->date()->text(), c.date);
        EXPECT_EQ(!r->dateSeparator()->isHidden(), !c.date.isEmpty() && *c.status);
        EXPECT_EQ(!r->playBtn()->isHidden(), QLatin1String(c.action) == QLatin1String("play"));
        EXPECT_EQ(!r->signupBtn()->isHidden(), QLatin1String(c.action) == QLatin1String("signup"));
        EXPECT_EQ(!r->registeredBtn()->isHidden(), QLatin1String(c.action) == QLatin1String("registered"));
        EXPECT_EQ(r->visitedInd()->isSelected(), c.ticked);
        EXPECT_EQ(!r->podcastBtn()->isHidden(), c.podcast);
        EXPECT_EQ(!r->ratingComponent()->isHidden(), c.rating);
    }
    // Lengths, speakers and the badge's tooltip.
    EXPECT_TRUE(list[0]->durationLabel()->text().startsWith(QStringLiteral("Duration: ")));
    EXPECT_EQ(list[0]->speakers()->text(), QStringLiteral("Ada Byron, Chief Analyst. Alan Church. "));
    EXPECT_EQ(list[5]->typeToolTip(), "On Demand Session\nAvailable on: " + day(3));
    EXPECT_TRUE(list[6]->moreDetailsLink()->isHidden()) << "a two-letter description and no speakers";
    EXPECT_TRUE(list[1]->moreDetailsLink()->isVisibleTo(list[1]));
    // The template has loaded behind the catalogue, which has fallen into place.
    ASSERT_TRUE(pump([&] { return !hall->locationBackGround()->isHidden(); }));
    shoot(hall, QStringLiteral("conferencehall-catalogue.png"));
}

// The filter: "All" first and chosen; a category shows only its webcasts, in
// the answer's order; a webcast without categories shows only under "All".
TEST_F(ConferenceHallLoopback, CategoryFilterNarrowsTheCatalogue)
{
    enterHall();
    DropDownListAttendee* filter = hall->filterDropDown();
    EXPECT_EQ(filter->items(), (QStringList{"All", "Keynotes", "Product", "Partners"}));
    EXPECT_EQ(filter->selectedIndex(), 0);
    const auto titles = [&] {
        QStringList out;
        for (const auto& item : mediator()->shown())
            out << item->webcast->name->displayName;
        return out;
    };
    const auto choose = [&](int index) {
        filter->open();
        platform::ui::ListEvent pick(QString::fromLatin1(platform::ui::List::ITEM_CLICK), index);
        filter->list()->dispatchEvent(pick);
    };
    choose(2);
    EXPECT_FALSE(filter->isOpen());
    EXPECT_EQ(titles(), (QStringList{"Product Deep Dive", "Roadmap Q&A", "Security Briefing"}));
    EXPECT_EQ(rows().size(), 3);
    choose(3);
    EXPECT_EQ(titles(), (QStringList{"Partner Showcase", "Ask the Experts"}));
    choose(0);
    EXPECT_EQ(titles().size(), 8);
}

// The filter follows the hall's category list: none hides it, an empty one
// shows "All" alone and chosen, on a tablet and on a phone.
struct FilterCase {
    const char* what;
    std::optional<QList<std::shared_ptr<flashproxy::location::CategoryFDTO>>> categories;
    bool shown;
};
const FilterCase filterCases[] = {
    {"no category list", std::nullopt, false},
    {"an empty category list", QList<std::shared_ptr<flashproxy::location::CategoryFDTO>>{}, true},
};

TEST_F(ConferenceHallLoopback, TheFilterFollowsTheCategoryList)
{
    enterHall();
    ASSERT_FALSE(hall->filterDropDown()->isHidden());
    const auto keynote = row(QStringLiteral("Opening Keynote"))->webcastLinkData()->webcast;
    for (const FilterCase& c : filterCases) {
        SCOPED_TRACE(c.what);
        auto bare = std::make_shared<flashproxy::location::ConferenceHallInitDataFDTO>();
        bare->hallLinks = {keynote};
        bare->hallCategories = c.categories;
        mediator()->goToConferenceHallHandleReturn(bare);
        EXPECT_EQ(hall->filterTitle()->isHidden(), !c.shown);
        EXPECT_EQ(hall->filterDropDown()->isHidden(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(hall->filterDropDown()->items(), QStringList{"All"});
            EXPECT_EQ(hall->filterDropDown()->selectedIndex(), 0);
        }
        EXPECT_EQ(mediator()->shown().size(), 1);
    }
}

TEST_F(ConferenceHallLoopback, ThePhonePickerFollowsTheCategoryList)
{
    open(true);
    if (HasFatalFailure())
        return;
    mobile::PhoneConferenceHallView* screen = enterPhoneHall();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(screen->filterDropDown()->isHidden());
    const auto phone = mediatorNamed<mobile::PhoneConferenceHallMediator>(mobile::PhoneConferenceHallMediator::NAME);
    for (const FilterCase& c : filterCases) {
        SCOPED_TRACE(c.what);
        auto bare = std::make_shared<flashproxy::location::ConferenceHallInitDataFDTO>();
        bare->hallCategories = c.categories;
        phone->goToConferenceHallHandleReturn(bare);
        EXPECT_EQ(screen->showTitle()->isHidden(), !c.shown);
        EXPECT_EQ(screen->filterDropDown()->isHidden(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(screen->filterDropDown()->items(), QStringList{"All"});
        }
    }
}

// Two quick taps on two rows: each answer marks the row of its own call.
TEST_F(ConferenceHallLoopback, VisitAnswersGoToTheRowsOfTheirOwnCalls)
{
    enterHall();
    Row* keynote = row(QStringLiteral("Opening Keynote"));      // partially viewed
    Row* deepDive = row(QStringLiteral("Product Deep Dive"));  // viewed
    Row* roadmap = row(QStringLiteral("Roadmap Q&A"));         // not viewed
    ASSERT_TRUE(keynote && deepDive && roadmap);
    server.clearLog();
    click(keynote->visitedInd());
    click(deepDive->visitedInd());
    click(roadmap->visitedInd());
    // The box's own toggle is undone until the answer.
    EXPECT_FALSE(keynote->visitedInd()->isSelected());
    ASSERT_TRUE(pump([&] {
        return keynote->webcastLinkData()->webcast->visitStatus == QStringLiteral("MARKED_AS_VIEWED")
               && deepDive->webcastLinkData()->webcast->visitStatus == QStringLiteral("VISITED");
    })) << qPrintable(operations().join(' '));
    EXPECT_EQ(callsTo(QStringLiteral("setViewedIndication")).size(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("removeViewedIndication")).size(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("setViewedIndication")).first().arguments.value(0).toString(),
              QStringLiteral("LIVE_WEBCAST(1,5,345)"));
    EXPECT_EQ(roadmap->webcastLinkData()->webcast->visitStatus, QStringLiteral("NOT_VISITED"));
    ASSERT_TRUE(pump([&] { return row(QStringLiteral("Opening Keynote"))->visitedInd()->isSelected(); }));
    EXPECT_FALSE(row(QStringLiteral("Product Deep Dive"))->visitedInd()->isSelected());
}

// A vote on a row rates its webcast; the answer becomes that row's rating.
TEST_F(ConferenceHallLoopback, AVoteRatesTheRowsWebcast)
{
    enterHall();
    Row* deepDive = row(QStringLiteral("Product Deep Dive"));
    ASSERT_TRUE(deepDive);
    server.clearLog();
    RatingEvent vote(RatingEvent::RATING_EVENT, 5);
    deepDive->ratingComponent()->dispatchEvent(vote);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("rateWebcast")).isEmpty(); }));
    const auto call = callsTo(QStringLiteral("rateWebcast")).first();
    EXPECT_EQ(call.arguments.value(0).toString(), QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)"));
    EXPECT_EQ(call.arguments.value(1).toDouble(), 5);
    ASSERT_TRUE(pump([&] {
        const auto& info = deepDive->webcastLinkData()->webcast->ratingInfo;
        return info && info->votesNumber == 12;
    }));
}

// A pushed change replaces the webcast's data but keeps what the row knows of
// the attendee: its visit state and subscription.
TEST_F(ConferenceHallLoopback, PushedChangeIsMergedIntoTheRow)
{
    enterHall();
    ASSERT_GT(server.pushNamed(QStringLiteral("keynoteHallLinkChanged")), 0);
    ASSERT_TRUE(pump([&] {
        Row* r = rows().value(0);
        return r && r->title()->text() == QStringLiteral("Opening Keynote (extended)");
    })) << qPrintable(operations().join(' '));
    const auto& webcast = rows().value(0)->webcastLinkData()->webcast;
    EXPECT_EQ(webcast->visitStatus, QStringLiteral("VISITED"));
    EXPECT_EQ(webcast->ratingInfo->votesNumber, 20);
}

// Sign up opens the reminder popup for that webcast; subscribing reads the
// status back, and the row then offers Registered.
TEST_F(ConferenceHallLoopback, SignUpSubscribesAndTheRowShowsRegistered)
{
    enterHall();
    Row* roadmap = row(QStringLiteral("Roadmap Q&A"));
    ASSERT_TRUE(roadmap);
    click(roadmap->signupBtn());
    WebcastRemindMe* popup = nullptr;
    ASSERT_TRUE(pump([&] {
        popup = application->findChild<WebcastRemindMe*>();
        return popup && popup->isVisible();
    }));
    shoot(popup->window(), QStringLiteral("conferencehall-reminder.png"));
    server.clearLog();
    popup->setSelectedIndex(1);
    popup->dispatchEvent(WebcastRemindMe::REMIND_ME_CLICKED);
    ASSERT_TRUE(pump([&] { return !roadmap->registeredBtn()->isHidden(); })) << qPrintable(operations().join(' '));
    EXPECT_EQ(operations(), (QStringList{"subscribe", "getSubscriptionStatus"}));
    EXPECT_TRUE(roadmap->signupBtn()->isHidden());
}

// The details link opens the webcast's details; a vote there rates the
// webcast and the hall's row shows the new rating.
TEST_F(ConferenceHallLoopback, DetailsPopupRatesTheRowsWebcast)
{
    enterHall();
    Row* keynote = row(QStringLiteral("Opening Keynote"));
    ASSERT_TRUE(keynote);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(keynote->moreDetailsLink(), &release);
    WebcastMoreDetails* details = nullptr;
    ASSERT_TRUE(pump([&] {
        details = application->findChild<WebcastMoreDetails*>();
        return details && details->isVisible();
    }));
    shoot(application.get(), QStringLiteral("conferencehall-details.png"));
    EXPECT_EQ(keynote->webcastLinkData()->webcast->ratingInfo->votesNumber, 5);
    server.clearLog();
    RatingEvent vote(RatingEvent::RATING_EVENT, 3);
    details->webcastRating()->dispatchEvent(vote);
    ASSERT_TRUE(pump([&] {
        const auto& info = keynote->webcastLinkData()->webcast->ratingInfo;
        return !callsTo(QStringLiteral("rateWebcast")).isEmpty() && info && info->rating == 4.0
               && info->votesNumber == 12;
    })) << qPrintable(operations().join(' '));
    EXPECT_EQ(callsTo(QStringLiteral("rateWebcast")).first().arguments.value(0).toString(),
              QStringLiteral("LIVE_WEBCAST(1,5,345)"));
}

// The podcast and the transcript open outside, through the one gate for
// addresses; the podcast is reported to the server.
TEST_F(ConferenceHallLoopback, PodcastAndTranscriptOpenOutside)
{
    enterHall();
    Row* deepDive = row(QStringLiteral("Product Deep Dive"));
    ASSERT_TRUE(deepDive);
    server.clearLog();
    click(deepDive->podcastBtn());
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty() && !callsTo(QStringLiteral("downloadPodcast")).isEmpty(); }))
        << qPrintable(operations().join(' '));
    EXPECT_EQ(browser.opened.last().url, server.baseUrl() + QStringLiteral("/static/webcasts/ondemand.mp3"));
    EXPECT_EQ(callsTo(QStringLiteral("downloadPodcast")).first().arguments.value(0).toString(),
              QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)"));
    click(deepDive->transcriptBtn());
    ASSERT_TRUE(pump([&] { return browser.opened.size() == 2; }));
    EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://www.example.com/transcripts/deep-dive"));
}

// A hall the attendee may not enter: the alert, and the switch ends.
TEST_F(ConferenceHallLoopback, RefusedHallShowsTheAlertAndEndsTheSwitch)
{
    open();
    int errors = 0;
    int alerts = 0;
    facade()->registerObserver(Names::LOCATION_ERROR, this, [&] { ++errors; });
    facade()->registerObserver(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, this,
                               [&](const auto&) { ++alerts; });
    refuse(QStringLiteral("goToConferenceHall"));
    const int announced = changed.size();
    go(QStringLiteral("LOC_CONF_HALL_1"), QStringLiteral("CONFERENCE_HALL"), 2);
    ASSERT_TRUE(pump([&] { return errors > 0; })) << qPrintable(operations().join(' '));
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(changed.size(), announced);
}

// On a phone the hall is the frame's resident screen: its webcasts without
// the moderated chats, the picker with All first, the first and last rows
// closing the group; visit answers mark the rows of their own calls; a
// webcast row opens the webcast.
TEST_F(ConferenceHallLoopback, PhoneScreenListsTheWebcastsAndMarksVisits)
{
    open(true);
    if (HasFatalFailure())
        return;
    mobile::PhoneConferenceHallView* screen = enterPhoneHall();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title()->text(), QStringLiteral("Conference Hall"));
    EXPECT_EQ(screen->filterDropDown()->items().value(0), QStringLiteral("All"));
    platform::ui::WidgetList* list = screen->datagroup();
    ASSERT_EQ(list->rowCount(), 7);
    QList<mobile::PhoneConferenceHallWebcastItemRenderer*> rows;
    for (int i = 0; i < list->rowCount(); ++i)
        rows << qobject_cast<mobile::PhoneConferenceHallWebcastItemRenderer*>(list->rowWidget(i));
    EXPECT_TRUE(rows[0]->isFirst && rows[6]->isLast && !rows[2]->isFirst && !rows[2]->isLast);
    EXPECT_EQ(rows[0]->webcastStatus()->text(), QStringLiteral("Live Broadcast"));
    EXPECT_EQ(rows[0]->statusColor(), mobile::PhoneConferenceHallWebcastItemRenderer::COLOR_LIVE);
    EXPECT_EQ(rows[2]->date()->text(), day(1, "16:00"));
    shoot(application.get(), QStringLiteral("phone-conferencehall.png"));

    server.clearLog();
    rows[0]->visitedInd()->click(); // partially viewed: marks it viewed
    rows[1]->visitedInd()->click(); // viewed: takes the mark back
    ASSERT_TRUE(pump([&] {
        const auto& items = screen->items();
        return items[0]->webcast->visitStatus == QStringLiteral("MARKED_AS_VIEWED")
               && items[1]->webcast->visitStatus == QStringLiteral("VISITED");
    })) << qPrintable(operations().join(' '));
    EXPECT_EQ(callsTo(QStringLiteral("setViewedIndication")).size(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("removeViewedIndication")).size(), 1);

    // The filter: Partners holds the external showcase only on phones.
    screen->filterDropDown()->open();
    platform::ui::ListEvent pick(QString::fromLatin1(platform::ui::List::ITEM_CLICK), 3);
    screen->filterDropDown()->list()->dispatchEvent(pick);
    ASSERT_EQ(screen->items().size(), 1);
    EXPECT_EQ(screen->items()[0]->webcast->name->displayName, QStringLiteral("Partner Showcase"));
}

// On a phone the open "Show:" list closes when a press outside it opens a
// webcast: it does not stay over the webcast's screen. The client is drawn
// smaller than its stage in a desktop window, as a phone's stage is on a
// desktop, so that the list's place on the screen is not its stage size.
TEST_F(ConferenceHallLoopback, PhoneFilterListClosesOnAPressOutsideIt)
{
    open(true);
    if (HasFatalFailure())
        return;
    platform::ui::StageHost host(application.get(), application->size());
    host.window()->resize(application->size() / 2);
    host.window()->show();
    mobile::PhoneConferenceHallView* screen = enterPhoneHall();
    ASSERT_TRUE(screen);
    DropDownListAttendee* filter = screen->filterDropDown();
    vx::test::tapOnStage(host, filter);
    ASSERT_TRUE(pump([&] { return filter->isOpen(); }));
    // A webcast row that shows beside the open list.
    const QWidget* top = filter->window();
    const QRect shown(filter->list()->mapTo(top, QPoint()), filter->list()->size());
    platform::ui::WidgetList* list = screen->datagroup();
    QWidget* below = nullptr;
    for (int i = 0; i < list->rowCount() && !below; ++i) {
        QWidget* row = list->rowWidget(i);
        const QPoint centre = row->mapTo(top, row->rect().center());
        if (top->rect().contains(centre) && !shown.contains(centre) && vx::test::widgetAt(row) != top)
            below = row;
    }
    ASSERT_TRUE(below);
    const QPointer<QWidget> shownList = filter->list();
    vx::test::tapOnStage(host, below);
    // Gone a frame later, before the webcast's screen comes.
    clock.advance(mobile::MobileAttendee::FRAME_MS);
    QCoreApplication::processEvents();
    ASSERT_TRUE(shownList);
    EXPECT_FALSE(shownList->isVisible());
    ASSERT_TRUE(pump([&] { return currentLocation() != QStringLiteral("LOC_CONF_HALL_1"); }))
        << qPrintable(operations().join(' '));
    EXPECT_TRUE(!shownList || !shownList->isVisible());
}

} // namespace
} // namespace vx::attendee::conferenceHall
