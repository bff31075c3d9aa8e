#include "attendee/conferenceHall/view/renderers/ConferenceHallWebcastItemRenderer.h"

#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "attendee/conferenceHall/view/popups/WebcastRemindMe.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/StringUtils.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee::conferenceHall {
namespace {

using Webcast = flashproxy::webcastsummary::WebcastHallLinkFDTO;

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& s)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = s;
    return t;
}

std::shared_ptr<flashproxy::DateFDTO> at(const QDateTime& when)
{
    auto d = std::make_shared<flashproxy::DateFDTO>();
    d->date = when;
    return d;
}

std::shared_ptr<Webcast> archived()
{
    auto w = std::make_shared<Webcast>();
    w->webcastPK = QStringLiteral("W");
    w->locationType = QStringLiteral("LIVE_WEBCAST");
    w->webcastStatus = QStringLiteral("ARCHIVED");
    w->name = text(QStringLiteral("Session"));
    w->visitStatus = QStringLiteral("NOT_VISITED");
    return w;
}

struct LengthCase {
    const char* scenario;
    double duration;
    qint64 spanSeconds; // 0: no schedule
    double expectedSeconds; // NaN: no length shown
};

class RowLength : public ::testing::TestWithParam<LengthCase> {};

// The length comes from the duration, else from the schedule's span in whole seconds.
TEST_P(RowLength, FromDurationOrSchedule)
{
    const LengthCase& c = GetParam();
    auto w = archived();
    w->webcastDuration = c.duration;
    if (c.spanSeconds != 0) {
        const QDateTime start(QDate(2026, 5, 1), QTime(10, 0));
        w->schedule = std::make_shared<flashproxy::event::WebcastScheduleFDTO>();
        w->schedule->startTime = at(start);
        w->schedule->endTime = at(start.addMSecs(c.spanSeconds * 1000 + 999));
    }
    ConferenceHallWebcastItemRenderer row;
    row.setData(std::make_shared<WebcastHallLinkWrapper>(w, true, true));
    if (std::isnan(c.expectedSeconds)) {
        EXPECT_TRUE(row.durationLabel()->isHidden());
    } else {
        EXPECT_FALSE(row.durationLabel()->isHidden());
        EXPECT_EQ(row.durationLabel()->text(),
                  QStringLiteral("Duration: ") + infra::StringUtils::calculateDurationString(c.expectedSeconds));
    }
    EXPECT_TRUE(row.durationSeparator()->isHidden()) << "no rating, no separator";
}

INSTANTIATE_TEST_SUITE_P(Cases, RowLength,
                         ::testing::Values(LengthCase{"duration", 600, 5400, 600},
                                           LengthCase{"ninety minutes", qQNaN(), 5400, 5400},
                                           LengthCase{"half a minute", 0, 30, 30},
                                           LengthCase{"end before start", qQNaN(), -60, qQNaN()},
                                           LengthCase{"nothing", qQNaN(), 0, qQNaN()}));

// Speakers read as "name, title. " or "name. "; the details link needs more
// than two characters of description or a speaker; an empty podcast address
// still shows its button; a guest sees the rating but cannot vote.
TEST(ConferenceHallRow, SpeakersDetailsPodcastRatingAndVisit)
{
    auto w = archived();
    auto ada = std::make_shared<flashproxy::event::SpeakerFDTO>();
    ada->name = text(QStringLiteral("Ada"));
    ada->title = text(QStringLiteral("Analyst"));
    auto bob = std::make_shared<flashproxy::event::SpeakerFDTO>();
    bob->name = text(QStringLiteral("Bob"));
    w->speakers = {ada, bob};
    w->description = text(QStringLiteral("ab"));
    w->podcastUrl = QStringLiteral("");
    w->ratingInfo = std::make_shared<flashproxy::RatingInfoFDTO>();
    w->ratingInfo->rating = 3;
    w->ratingInfo->votesNumber = 2;
    ConferenceHallWebcastItemRenderer row;
    row.setData(std::make_shared<WebcastHallLinkWrapper>(w, false, true));
    EXPECT_EQ(row.speakers()->text(), QStringLiteral("Ada, Analyst. Bob. "));
    EXPECT_FALSE(row.moreDetailsLink()->isHidden()) << "speakers alone show the link";
    EXPECT_FALSE(row.podcastBtn()->isHidden());
    EXPECT_TRUE(row.transcriptBtn()->isHidden());
    EXPECT_FALSE(row.ratingComponent()->isHidden());
    EXPECT_TRUE(row.ratingComponent()->isVotingDisabled());

    w->speakers.clear();
    row.setData(std::make_shared<WebcastHallLinkWrapper>(w, true, true));
    EXPECT_TRUE(row.moreDetailsLink()->isHidden());
    EXPECT_TRUE(row.speakers()->isHidden());
}

// A press as a person gives it, at the widget's middle on whatever the
// window has there.
void pressAt(QWidget* window, QWidget* widget)
{
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QWidget* hit = window->childAt(at);
    ASSERT_TRUE(hit == widget || widget->isAncestorOf(hit));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
}

// The visit box takes presses only where they mean something: a webcast
// visited can be marked viewed, one marked can be unmarked, one never seen
// has nothing to mark and its box is a mark to read, a part of the row. A
// press never ticks the box itself: the tick follows the server's state.
TEST(ConferenceHallRow, TheVisitBoxTakesPressesOnlyAfterAVisit)
{
    struct Case {
        const char* visit;
        bool pressable;
        bool ticked;
    };
    for (const Case& c : {Case{"NOT_VISITED", false, false}, Case{"VISITED", true, false},
                          Case{"MARKED_AS_VIEWED", true, true}}) {
        SCOPED_TRACE(c.visit);
        auto w = archived();
        w->visitStatus = QString::fromLatin1(c.visit);
        QWidget window;
        auto* row = new ConferenceHallWebcastItemRenderer(&window);
        row->setData(std::make_shared<WebcastHallLinkWrapper>(w, true, true));
        row->resize(900, 200);
        window.resize(900, 200);
        window.show();
        QCoreApplication::processEvents();
        int taps = 0;
        int opened = 0;
        row->addEventListener(ConferenceHallWebcastItemRenderer::VISITED_CHECKBOX_CLICKED, nullptr,
                              [&](platform::ui::Event&) { ++taps; });
        row->addEventListener(WebcastHallLinkSelectedEvent::EVENT_SELECTED, nullptr,
                              [&](platform::ui::Event&) { ++opened; });
        EXPECT_EQ(row->visitedInd()->isEnabled(), c.pressable);
        pressAt(&window, row->visitedInd());
        EXPECT_EQ(taps, c.pressable ? 1 : 0);
        EXPECT_EQ(row->visitedInd()->isSelected(), c.ticked);
        // A box to read is a part of the row like its texts: the press opens the webcast.
        EXPECT_EQ(opened, c.pressable ? 0 : 1);
    }
}

// A press anywhere on the row outside its own controls opens its webcast,
// as its name does; its controls keep their own answers.
TEST(ConferenceHallRow, APressOnTheRowOpensItsWebcast)
{
    auto w = archived();
    auto ada = std::make_shared<flashproxy::event::SpeakerFDTO>();
    ada->name = text(QStringLiteral("Ada"));
    w->speakers = {ada};
    QWidget window;
    auto* row = new ConferenceHallWebcastItemRenderer(&window);
    row->setData(std::make_shared<WebcastHallLinkWrapper>(w, true, true));
    row->resize(900, 200);
    window.resize(900, 200);
    window.show();
    QCoreApplication::processEvents();
    QList<QString> opened;
    row->addEventListener(WebcastHallLinkSelectedEvent::EVENT_SELECTED, nullptr, [&](platform::ui::Event& e) {
        const auto* selected = dynamic_cast<const WebcastHallLinkSelectedEvent*>(&e);
        opened << (selected && selected->selectedHallLink() ? selected->selectedHallLink()->webcastPK : QString());
    });
    int details = 0;
    row->addEventListener(ConferenceHallWebcastItemRenderer::SHOW_MORE_DETAILS, nullptr,
                          [&](platform::ui::Event&) { ++details; });
    pressAt(&window, row->speakers());
    EXPECT_EQ(opened, QList<QString>{QStringLiteral("W")}) << "the speakers line";
    pressAt(&window, row->moreDetailsLink());
    EXPECT_EQ(details, 1);
    EXPECT_EQ(opened.size(), 1) << "the details link does not also open";
}

// Every button of a row is at least as wide as its caption needs, in the
// captions of the dictionary too; the three actions are one width, so that
// the rows' actions line up whichever shows.
TEST(ConferenceHallRow, ButtonsAreAsWideAsTheirCaptions)
{
    for (const bool longCaptions : {false, true}) {
        SCOPED_TRACE(longCaptions ? "long captions" : "default captions");
        if (longCaptions)
            infra::CaptionDictionary::instance().loadDictionary({
                {QStringLiteral("attendee.conferenceHall.registered"), QStringLiteral("Registered for this session")},
                {QStringLiteral("attendee.conferenceHall.transcript"), QStringLiteral("Read the transcript")},
            });
        ConferenceHallWebcastItemRenderer row;
        for (platform::ui::Button* b :
             {row.playBtn(), row.signupBtn(), row.registeredBtn(), row.podcastBtn(), row.transcriptBtn()}) {
            SCOPED_TRACE(b->label().toStdString());
            EXPECT_GE(b->width(), b->sizeHint().width());
        }
        EXPECT_EQ(row.signupBtn()->width(), row.playBtn()->width());
        EXPECT_EQ(row.registeredBtn()->width(), row.playBtn()->width());
    }
    infra::CaptionDictionary::instance().loadDictionary({});
}

// The hall's links underline under the pointer in place: their skin stays the
// one shown. A new skin would hide and show under the pointer, which sends
// the link another enter or leave, without end.
TEST(ConferenceHallLinks, HoverRestylesTheShownSkin)
{
    auto w = archived();
    w->description = text(QStringLiteral("A longer description"));
    ConferenceHallWebcastItemRenderer row;
    row.setData(std::make_shared<WebcastHallLinkWrapper>(w, true, true));
    WebcastRemindMe remindMe;
    remindMe.initialize();
    struct Case {
        const char* link;
        QWidget* window;
        platform::ui::Label* label;
    };
    for (const Case& c : {Case{"more details", &row, row.moreDetailsLink()},
                          Case{"add to calendar", &remindMe, remindMe.calendarLabel()}}) {
        SCOPED_TRACE(c.link);
        c.window->resize(900, 400);
        c.window->show();
        c.label->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.label->isVisible());
        const QPointer<platform::ui::Skin> shown = c.label->skin();
        ASSERT_TRUE(shown);
        const QPointF inside = QRectF(c.label->rect()).center();
        QCursor::setPos(c.label->mapToGlobal(inside.toPoint()));
        for (const bool over : {true, false, true}) {
            if (over) {
                QEnterEvent enter(inside, inside, c.label->mapToGlobal(inside));
                QCoreApplication::sendEvent(c.label, &enter);
            } else {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(c.label, &leave);
            }
            QCoreApplication::processEvents();
            ASSERT_EQ(c.label->skin(), shown.data()) << "over " << over;
            EXPECT_TRUE(shown->isVisible());
            auto* look = qobject_cast<platform::ui::LabelSkin*>(shown.data());
            ASSERT_TRUE(look);
            EXPECT_EQ(look->style().font.underline(), over);
        }
        c.window->hide();
    }
}

} // namespace
} // namespace vx::attendee::conferenceHall
