#include "attendee/infra/view/components/WebcastMoreDetails.h"

#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee;
using vx::flashproxy::DateFDTO;
using vx::flashproxy::event::SpeakerFDTO;
using vx::flashproxy::event::WebcastScheduleFDTO;
using vx::flashproxy::webcastsummary::WebcastHallLinkFDTO;

namespace {

std::shared_ptr<DateFDTO> date(const QString& shown, qint64 secs = 0)
{
    auto d = std::make_shared<DateFDTO>();
    d->dateDisplayName = shown;
    d->date = QDateTime::fromSecsSinceEpoch(1'700'000'000 + secs, Qt::UTC);
    return d;
}

// What the title line shows: each visible part's text, hidden ones as "-".
QString titleLine(const WebcastMoreDetails& view)
{
    if (!view.titleGroup()->isVisibleTo(view.titleGroup()->parentWidget()))
        return "(none)";
    auto shown = [&](vx::platform::ui::Label* label) {
        return label->isVisibleTo(view.titleGroup()) ? "[" + label->text() + "]" : QString("-");
    };
    return shown(view.webcastStatus()) + " " + (view.dateSeparator()->isVisibleTo(view.titleGroup()) ? "|" : "-") + " "
           + shown(view.webcastDate());
}

} // namespace

// The status line by status, kind, schedule and the two display flags.
TEST(WebcastMoreDetails, StatusLineTable)
{
    struct Case {
        const char* status;
        const char* kind;
        bool start;
        bool publish;
        bool onDemandFlag;
        bool dateFlag;
        const char* line;
    };
    const Case cases[] = {
        {"NOT_STARTED", "LIVE_WEBCAST", true, false, false, false, "[Upcoming Broadcast] | [Start]"},
        {"READY", "MODERATED_CHAT", true, false, false, false, "[Upcoming Moderated Chat] | [Start]"},
        {"STARTING_ALLOWED", "EXTERNAL_WEBCAST", false, false, false, false, "[Upcoming Broadcast] - -"},
        {"NOT_STARTED", "ON_DEMAND_WEBCAST", true, false, false, false, "- | [Start]"},
        {"STARTED", "LIVE_WEBCAST", true, false, true, true, "[Live Broadcast] - -"},
        {"STARTED", "MODERATED_CHAT", true, false, true, true, "[Live Moderated Chat] - -"},
        {"STARTED", "ON_DEMAND_WEBCAST", true, false, true, true, "(none)"},
        {"FINISHED", "LIVE_WEBCAST", true, true, true, true, "[On Demand Session] | [Available on: Publish]"},
        {"FINISHED", "MODERATED_CHAT", true, true, true, false, "[On Demand Chat Session] - -"},
        {"FINISHED", "LIVE_WEBCAST", true, true, false, true, "- - [Available on: Publish]"},
        {"FINISHED", "LIVE_WEBCAST", true, false, true, true, "(none)"},
        {"ARCHIVED", "ON_DEMAND_WEBCAST", true, false, true, true, "[On Demand Session] - -"},
        {"ARCHIVED", "LIVE_WEBCAST", true, false, true, true, "[On Demand Session] | [Broadcast on: Start]"},
        {"ARCHIVED", "LIVE_WEBCAST", false, false, true, true, "[On Demand Session] - -"},
        {"ARCHIVED", "LIVE_WEBCAST", true, false, false, false, "(none)"},
        {"SOMETHING_NEW", "LIVE_WEBCAST", true, false, true, true, "[] | []"},
    };
    for (const Case& c : cases) {
        auto w = std::make_shared<WebcastHallLinkFDTO>();
        w->webcastStatus = c.status;
        w->locationType = c.kind;
        w->displayWebcastOnDemandStatus = c.onDemandFlag;
        w->displayWebcastBroadcastDate = c.dateFlag;
        w->schedule = std::make_shared<WebcastScheduleFDTO>();
        if (c.start)
            w->schedule->startTime = date("Start");
        if (c.publish)
            w->schedule->scheduledPublishDate = date("Publish");
        WebcastMoreDetails view;
        view.setWebcast(w, "https://static.example");
        EXPECT_EQ(titleLine(view), QString(c.line)) << c.status << " " << c.kind;
    }
}

// The length: the duration, else the schedule's span in whole seconds, else no line.
TEST(WebcastMoreDetails, LengthLine)
{
    struct Case {
        double duration;
        qint64 endAfter; // seconds after the start; none when negative
        const char* shown; // null: no length line
    };
    const Case cases[] = {{59, -1, "1 minute"}, {0, 600, "10 minutes"}, {0, 659, "10 minutes"}, {qQNaN(), 0, nullptr}, {0, -1, nullptr}};
    for (const Case& c : cases) {
        auto w = std::make_shared<WebcastHallLinkFDTO>();
        w->webcastStatus = "STARTED";
        w->webcastDuration = c.duration;
        w->schedule = std::make_shared<WebcastScheduleFDTO>();
        w->schedule->startTime = date("Start");
        if (c.endAfter >= 0)
            w->schedule->endTime = date("End", c.endAfter);
        WebcastMoreDetails view;
        view.setWebcast(w, {});
        const bool shown = view.lengthGroup()->isVisibleTo(&view);
        EXPECT_EQ(shown, c.shown != nullptr) << c.duration << " " << c.endAfter;
        if (c.shown && shown) {
            EXPECT_EQ(view.lengthTimeLabel()->text(), QString(c.shown));
        }
    }
}

// Buttons by podcast and kind, in order; each dispatches its event on the view.
TEST(WebcastMoreDetails, PopupButtons)
{
    WebcastMoreDetails view;
    EXPECT_TRUE(view.popupButtons().isEmpty());
    view.showPodCastButton = true;
    view.showPlayButton = true;
    const auto buttons = view.popupButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].id, "podcastBtn");
    EXPECT_EQ(buttons[0].label, "Podcast");
    EXPECT_EQ(buttons[1].id, "playBtn");
    EXPECT_EQ(buttons[1].label, "Play");
    EXPECT_EQ(buttons[1].mode, "small");
    QStringList heard;
    for (const QString& type : {WebcastMoreDetails::SHOW_PODCAST, WebcastMoreDetails::PLAY_WEBCAST})
        view.addEventListener(type, nullptr, [&heard](vx::platform::ui::Event& e) { heard << e.type(); });
    vx::platform::ui::Event click("click");
    buttons[1].clickHandler(click);
    buttons[0].clickHandler(click);
    EXPECT_EQ(heard, (QStringList{"PLAY_WEBCAST", "SHOW_PODCAST"}));
}

// Speakers in order, in the attendee look; a tap names the card's speaker; none hides the group.
TEST(WebcastMoreDetails, SpeakersAndRating)
{
    auto w = std::make_shared<WebcastHallLinkFDTO>();
    w->webcastStatus = "STARTED";
    for (const char* name : {"First", "Second"}) {
        auto s = std::make_shared<SpeakerFDTO>();
        s->name = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        s->name->displayName = name;
        w->speakers << s;
    }
    vx::platform::ui::Component host;
    auto* view = new WebcastMoreDetails(&host);
    view->setWebcast(w, "https://static.example");
    const auto cards = view->speakerItems();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->getRawData(), w->speakers[0]);
    EXPECT_EQ(cards[1]->currentState(), SpeakerItem::ATTENDEE_MODE);
    std::shared_ptr<SpeakerFDTO> tapped;
    host.addEventListener(WebcastMoreDetails::SPEAKER_CLICKED, nullptr, [&](vx::platform::ui::Event& e) {
        tapped = e.dataAs<std::shared_ptr<SpeakerFDTO>>();
    });
    cards[1]->resize(200, 50);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(cards[1], &release);
    EXPECT_EQ(tapped, w->speakers[1]);
    EXPECT_TRUE(view->webcastRating()->isHidden()); // no rating info

    auto none = std::make_shared<WebcastHallLinkFDTO>();
    none->webcastStatus = "STARTED";
    none->ratingInfo = std::make_shared<vx::flashproxy::RatingInfoFDTO>();
    none->ratingInfo->rating = 4;
    none->ratingInfo->votesNumber = 2;
    WebcastMoreDetails empty;
    empty.webcastRating()->initialize();
    empty.setWebcast(none, {});
    EXPECT_FALSE(empty.speakersContainer()->isVisibleTo(&empty));
    EXPECT_FALSE(empty.webcastRating()->isHidden());
}
