#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/components/MobileLocationDataPanel.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "attendee/infra/view/components/WebcastMoreDetails.h"
#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <gtest/gtest.h>

using namespace vx::attendee;
using vx::test::shownTexts;

namespace {

struct Shot {
    vx::test::ScopedVirtualClock clock;

    void settle(QWidget& view)
    {
        view.show();
        QCoreApplication::processEvents();
        clock.runPending();
        vx::platform::ui::Effect::finishAll();
    }
    void save(QWidget& view, const QString& name)
    {
        const QImage image = view.grab().toImage();
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_GE(image.width(), 50) << name.toStdString();
        EXPECT_TRUE(image.save(QDir(vx::test::galleryDirectory()).filePath(name + ".png"))) << name.toStdString();
    }
};

std::shared_ptr<vx::flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

std::shared_ptr<vx::flashproxy::RatingInfoFDTO> rating(double average, double votes)
{
    auto r = std::make_shared<vx::flashproxy::RatingInfoFDTO>();
    r->rating = average;
    r->votesNumber = votes;
    return r;
}

QList<std::shared_ptr<const vx::attendee::mainhall::LocationButtonData>> links(int count)
{
    QList<std::shared_ptr<const vx::attendee::mainhall::LocationButtonData>> items;
    const QStringList names{"Conference Hall", "Lounge", "Exhibit Hall", "Resource Center", "Help Desk",
                            "Networking", "Briefcase", "Agenda", "Booth A", "Booth B"};
    for (int i = 0; i < count; ++i)
        items << std::make_shared<vx::attendee::mainhall::LocationButtonData>(names[i % names.size()], "pk", i, "");
    return items;
}

} // namespace

// The rating row, then its voting pop-up open over the window.
TEST(AttendeeWidgetsGallery, RatingAndItsPopup)
{
    Shot shot;
    QWidget window;
    window.resize(360, 220);
    auto* stars = new RatingComponent(&window);
    stars->move(40, 160);
    shot.settle(window);
    stars->setRatingValue(rating(3.6, 12));
    stars->adjustSize();
    shot.settle(window);
    EXPECT_EQ(shownTexts(&window), QStringList{"12 Votes"});
    shot.save(window, "rating_row");

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(stars, &enter);
    QCoreApplication::sendEvent(stars->rollOverArea(), &enter);
    shot.clock.advance(150);
    shot.settle(window);
    ASSERT_TRUE(stars->isPopupOpen());
    EXPECT_TRUE(shownTexts(&window).contains("12 Votes"));
    shot.save(window, "rating_popup");
}

// The details of a finished webcast with description, length, rating and two speakers.
TEST(AttendeeWidgetsGallery, WebcastDetails)
{
    Shot shot;
    auto w = std::make_shared<vx::flashproxy::webcastsummary::WebcastHallLinkFDTO>();
    w->webcastStatus = "FINISHED";
    w->locationType = "LIVE_WEBCAST";
    w->displayWebcastOnDemandStatus = true;
    w->displayWebcastBroadcastDate = true;
    w->schedule = std::make_shared<vx::flashproxy::event::WebcastScheduleFDTO>();
    w->schedule->scheduledPublishDate = std::make_shared<vx::flashproxy::DateFDTO>();
    w->schedule->scheduledPublishDate->dateDisplayName = "May 4, 2026 10:00 AM";
    w->description = text("<p>How the <b>new platform</b> changes the way teams meet.</p>");
    w->webcastDuration = 2700;
    w->ratingInfo = rating(4.2, 31);
    for (const char* name : {"Ada Byron", "Charles Wheatstone"}) {
        auto s = std::make_shared<vx::flashproxy::event::SpeakerFDTO>();
        s->name = text(name);
        s->title = text("Speaker");
        w->speakers << s;
    }
    WebcastMoreDetails view;
    view.webcastRating()->initialize();
    view.setWebcast(w, "https://static.example");
    view.resize(view.sizeHint());
    shot.settle(view);
    const QStringList shown = shownTexts(&view);
    for (const char* expected : {"On Demand Session", "Available on: May 4, 2026 10:00 AM", "45 minutes", "31 Votes",
                                 "Ada Byron", "Charles Wheatstone"})
        EXPECT_TRUE(shown.contains(expected)) << expected << " in " << shown.join('|').toStdString();
    shot.save(view, "webcast_details");
}

// Ten links over two pages of two rows; the tablet link panel; the speaker card in both looks.
TEST(AttendeeWidgetsGallery, HallWidgets)
{
    Shot shot;
    MediaWallComponent wall;
    wall.resize(1800, 900);
    wall.setRowsAmount(2);
    wall.setDataProvider(links(10));
    wall.playGreetingBtn()->hide();
    shot.settle(wall);
    const QStringList first = shownTexts(wall.hallList());
    EXPECT_EQ(first.size(), 8) << first.join('|').toStdString();
    EXPECT_TRUE(first.contains("Conference Hall"));
    shot.save(wall, "media_wall");

    MobileLocationDataPanel panel;
    panel.setDataProvider(links(4));
    panel.resize(panel.sizeHint());
    shot.settle(panel);
    shot.save(panel, "location_data_panel");

    for (bool attendee : {true, false}) {
        SpeakerItem card;
        auto s = std::make_shared<vx::flashproxy::event::SpeakerFDTO>();
        s->name = text("Ada Byron");
        s->title = text("Chief Analyst");
        card.setData(s, {});
        card.setAttendeeMode(attendee);
        card.resize(400, card.height());
        shot.settle(card);
        EXPECT_EQ(shownTexts(&card), (QStringList{"Ada Byron", "Chief Analyst"}));
        shot.save(card, attendee ? "speaker_card_attendee" : "speaker_card_webcast");
    }
}
