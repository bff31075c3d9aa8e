/*
 * Checks the webcast model with hand-built lecture, live-state and archive records, reading back
 * its getters and the notifications it sends through the facade. Small builders make timeline
 * marks timed in milliseconds and wrap them in an archive state whose start and end times set the
 * trimming window. The fixture registers its observers before it creates the model, so what the
 * model sends during a test lands in two lists. Some tests make a second model, because values set
 * by earlier calls can survive later ones.
 */
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"

#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using namespace vx::flashproxy::broadcast;
using vx::flashproxy::FlashDTO;
using vx::flashproxy::event::ArchiveStateFDTO;
using vx::flashproxy::event::LiveStateFDTO;
using vx::flashproxy::event::WebcastRuntimeStateFDTO;
using vx::flashproxy::lecture::LectureInitFDTO;

namespace {

// Deck, index and step are separate arguments because the chapter rules tell a new slide from a
// further step of the same slide.
std::shared_ptr<SlideTimelineMarkFDTO> slideMark(double time, double deck, double index, double step = 1,
                                                 QString chapter = QStringLiteral("chapter"))
{
    auto m = std::make_shared<SlideTimelineMarkFDTO>();
    m->id = std::make_shared<vx::flashproxy::slideshow::SlideshowIdFDTO>();
    m->id->id = deck;
    m->slideIndex = index;
    m->stepNumber = step;
    m->timestamp = time;
    m->chapterName = std::move(chapter);
    m->type = QStringLiteral("SlideTimelineMark");
    return m;
}

// The poll id is the same for all these marks; the tests here tell them apart by time and poll
// type.
std::shared_ptr<PollTimelineMarkFDTO> pollMark(double time, QString pollType = QStringLiteral("QUESTION"))
{
    auto m = std::make_shared<PollTimelineMarkFDTO>();
    m->timestamp = time;
    m->pollType = std::move(pollType);
    m->pollId = 7;
    m->chapterName = QStringLiteral("poll");
    return m;
}

// The action type matters to the whiteboard walk: a DRAW_LINE board is collected, while CLEAR
// discards the boards before it.
std::shared_ptr<WhiteBoardTimelineMarkFDTO> boardMark(double time, QString action = QStringLiteral("DRAW_LINE"))
{
    auto m = std::make_shared<WhiteBoardTimelineMarkFDTO>();
    m->timestamp = time;
    m->type = QStringLiteral("WhiteBoardTimelineMark");
    m->whiteBoardDTO = std::make_shared<WhiteBoardFDTO>();
    m->whiteBoardDTO->actionType = std::move(action);
    return m;
}

// With the defaults -2 and -1 the recording counts as untrimmed: chapter times equal mark times
// and the model reports full playback. A real pair such as 60000 and 120000 trims it to that
// window.
std::shared_ptr<ArchiveStateFDTO> archive(QList<std::shared_ptr<FlashDTO>> marks, double start = -2, double end = -1)
{
    auto a = std::make_shared<ArchiveStateFDTO>();
    a->actualStartTime = start;
    a->actualEndTime = end;
    a->timeline = std::make_shared<vx::flashproxy::media::TimelineMarkHolderFDTO>();
    a->timeline->timelineMarkList = std::move(marks);
    return a;
}

class WebcastModelTest : public ::testing::Test {
protected:
    WebcastModelTest()
    {
        facade = vx::infra::ApplicationFacade::getInstance();
        // Names are kept in order of arrival, so a test can check the sequence of notifications
        // and not just their presence.
        for (const QString& name : QStringList{vx::infra::InfraControlNotificationNames::CHANGE_POLLING_INTERVAL,
                                               WebcastPeerNames::UPDATE_TOGGLE_BUTTONS, WebcastPeerNames::YAMMER_HIDDEN,
                                               WebcastPeerNames::TWITTER_HIDDEN, WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION})
            facade->registerObserver(name, this,
                                     [this](const vx::platform::mvc::Notification& n) { sent.append(n.getName()); });
        // A second observer on the same name takes the payload as a number; the one above records
        // just the name.
        facade->registerObserver(vx::infra::InfraControlNotificationNames::CHANGE_POLLING_INTERVAL, this,
                                 [this](double interval) { intervals.append(interval); });
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
    }
    // The facade comes from getInstance and was given lambdas that capture this fixture, so it is
    // reset before the fixture's members go away.
    ~WebcastModelTest() override { facade->resetFacade(); }

    QList<double> chapterTimes() const
    {
        QList<double> times;
        for (const auto& c : model->timline()) times.append(c->timestamp);
        return times;
    }

    std::shared_ptr<vx::infra::ApplicationFacade> facade;
    std::shared_ptr<KestrovaWebcastProxy> model;
    QStringList sent;
    QList<double> intervals;
};

TEST_F(WebcastModelTest, SwitchStateTakesTheLocalForm)
{
    // Both the server's spelling and the local one must give the local form. An unknown text falls
    // back to videoInCenter, but an empty one stays empty, which leaves "not set yet"
    // distinguishable.
    const QList<std::pair<QString, QString>> cases = {
        {"SLIDES_IN_CENTER", "SlidesInCenter"}, {"SlidesInCenter", "SlidesInCenter"},
        {"VIDEO_IN_CENTER", "videoInCenter"},   {"videoInCenter", "videoInCenter"},
        {"anything", "videoInCenter"},          {"", ""},
    };
    for (const auto& [given, expected] : cases) {
        model->setSwitchState(given);
        EXPECT_EQ(model->switchState(), expected) << given.toStdString();
    }
}

struct ForcingCase {
    double templateId;
    QString status;
    QString expected;
};

TEST_F(WebcastModelTest, VideoTemplatesForceVideoInCentreBeforeTheStart)
{
    // Template 29 overrides the live state's SLIDES_IN_CENTER while the status is READY. Once it
    // is STARTED, or with template 30, the live state's own value comes through as SlidesInCenter.
    const QList<ForcingCase> cases = {
        {29, "READY", "videoInCenter"}, {29, "STARTED", "SlidesInCenter"}, {30, "READY", "SlidesInCenter"}};
    for (const auto& c : cases) {
        // A new model per row is needed because a switch state that is already set is not replaced
        // by a later live state.
        auto fresh = std::make_shared<KestrovaWebcastProxy>();
        auto lecture = std::make_shared<LectureInitFDTO>();
        lecture->webcastTemplate = std::make_shared<vx::flashproxy::location::TemplateFDTO>();
        lecture->webcastTemplate->templateId = c.templateId;
        lecture->runtimeState = std::make_shared<WebcastRuntimeStateFDTO>();
        lecture->runtimeState->webcastStatus = c.status;
        auto live = std::make_shared<LiveStateFDTO>();
        live->mediaType = QStringLiteral("VIDEO");
        live->switchScreenType = QStringLiteral("SLIDES_IN_CENTER");
        lecture->runtimeState->liveState = live;
        // Frees the proxy name before the next model takes it: the first pass removes the
        // fixture's model, later passes the one from the row before.
        facade->removeProxy(model->getProxyName());
        facade->registerProxy(fresh);
        fresh->setLectureInit(lecture);
        EXPECT_EQ(fresh->switchState(), c.expected) << c.templateId << " " << c.status.toStdString();
    }
}

TEST_F(WebcastModelTest, LiveStatesFillOnlyEmptyValuesAndSendThePollingInterval)
{
    auto first = std::make_shared<LiveStateFDTO>();
    first->switchScreenType = QStringLiteral("SLIDES_IN_CENTER");
    first->webcastMediaType = QStringLiteral("SLIDES_ONLY");
    // The text "null" must be treated like a missing address, so the viewer URL is expected to be
    // empty below.
    first->desktopShareUrl = QStringLiteral("null");
    first->currentSlide = std::make_shared<CurrentSlideFDTO>();
    first->currentSlide->currentSlide = std::make_shared<vx::flashproxy::slideshow::SlideFDTO>();
    first->currentSlide->currentSlide->id = std::make_shared<vx::flashproxy::slideshow::SlideshowIdFDTO>();
    first->currentSlide->currentSlide->id->id = 0;
    model->setLiveState(first);
    EXPECT_EQ(model->switchState(), "SlidesInCenter");
    EXPECT_EQ(model->currentSlide(), nullptr) << "deck id 0 is no slide";
    EXPECT_TRUE(model->desktopSharingViewerUrl().isEmpty());

    // The second state asks for the video layout, but the switch state from the first one has to
    // stay.
    auto second = std::make_shared<LiveStateFDTO>();
    second->switchScreenType = QStringLiteral("VIDEO_IN_CENTER");
    model->setLiveState(second);
    EXPECT_EQ(model->switchState(), "SlidesInCenter");
    model->setSlidesOnlyWebcast(false);
    // Three calls, three intervals: the SLIDES_ONLY state gives 2000, the state without a media
    // type gives 8000, and switching slides-only off gives 8000 again.
    EXPECT_EQ(intervals, (QList<double>{2000, 8000, 8000}));

    // This archive carries no switch type, yet it empties the value that the second live state
    // could not change.
    model->setArchiveState(archive({}, -2, -1));
    EXPECT_EQ(model->switchState(), "") << "an archive state always sets the switch state";
    EXPECT_TRUE(model->fullPlayback());
    // A null live state must be accepted and must not take full playback back.
    model->setLiveState(nullptr);
    EXPECT_TRUE(model->fullPlayback()) << "once true it stays";
}

TEST_F(WebcastModelTest, TrimmedChaptersAreShiftedAndTheLastMarkBeforeTheWindowIsBroughtForward)
{
    // The window starts at 60000. The slide at 10000 lies before it and is moved to 0, so that
    // playback opens with a slide chapter; the poll becomes 65000 - 60000 = 5000.
    model->setArchiveState(archive({slideMark(10000, 1, 1), pollMark(65000)}, 60000, 120000));
    EXPECT_EQ(chapterTimes(), (QList<double>{0, 5000}));
    EXPECT_EQ(model->timline()[0]->internalType, "SlideTimelineMark");
    // Asking for 20000 finds the slide at its recorded 10000, so the shift applies to the chapters
    // and not to the marks themselves.
    EXPECT_EQ(model->getLatestSlideByTimestamp(20000)->timestamp, 10000) << "look-ups keep recording times";

    // Here the poll comes 1000 ms after the window start instead of 5000. With a chapter that
    // close to the start, the earlier slide is not brought forward and the poll is the sole
    // chapter.
    auto other = std::make_shared<KestrovaWebcastProxy>();
    other->setArchiveState(archive({slideMark(10000, 1, 1), pollMark(61000)}, 60000, 120000));
    ASSERT_EQ(other->timline().size(), 1);
    EXPECT_EQ(other->timline()[0]->internalType, "PollTimelineMark");
}

TEST_F(WebcastModelTest, ChapterRules)
{
    auto paused = std::make_shared<PlayMediaFileTimelineMarkFDTO>();
    paused->mediaItemType = QStringLiteral("PAUSED");
    paused->timestamp = 9000;
    auto namedPaused = std::make_shared<PlayMediaFileTimelineMarkFDTO>(*paused);
    namedPaused->chapterName = QStringLiteral("named");
    // Step 2 of slide 3 at 1000 adds no chapter, but returning to slide 3 at 3000 does, since
    // slide 4 came between. A CLOSE poll is left out and a RESULT poll kept. The two PAUSED marks
    // at 9000 give one chapter between them.
    model->setArchiveState(archive({slideMark(0, 1, 3, 1), slideMark(1000, 1, 3, 2), slideMark(2000, 1, 4),
                                    slideMark(3000, 1, 3), pollMark(4000, QStringLiteral("CLOSE")),
                                    pollMark(5000, QStringLiteral("RESULT")), paused, namedPaused}));
    QStringList names;
    for (const auto& c : model->timline()) names.append(c->internalType + "@" + QString::number(c->timestamp));
    EXPECT_EQ(names, (QStringList{"SlideTimelineMark@0", "SlideTimelineMark@2000", "SlideTimelineMark@3000",
                                  "PollTimelineMark@5000", "PlayMediaFileTimelineMark@9000"}));
    // The pause chapter shows a row of dashes, not the text "named".
    EXPECT_EQ(model->timline().last()->displayName, "--------------");
}

TEST_F(WebcastModelTest, LatestMarkAndWhiteboardWalk)
{
    // Both slides share the time 1000, so their place in the list decides which is the later one.
    auto a = slideMark(1000, 1, 1);
    auto b = slideMark(1000, 1, 2);
    model->setArchiveState(archive({a, boardMark(1100), b, boardMark(1200), boardMark(1300, QStringLiteral("CLEAR")),
                                    boardMark(1400), boardMark(1500), slideMark(5000, 1, 3)}));
    // The look-up includes a mark at exactly the given time, and the last of equal times wins. At
    // 999 no slide has been shown yet, hence null.
    EXPECT_EQ(model->getLatestSlideByTimestamp(1000), b);
    EXPECT_EQ(model->getLatestSlideByTimestamp(999), nullptr);
    // From slide a up to 1450 the walk meets 1100, 1200, CLEAR at 1300 and then 1400. The clear
    // drops the first two, and 1500 lies past the limit, so 1400 alone remains.
    const auto boards = model->getAllWhiteBoardsFromSlideToTimestamp(a, 1450);
    ASSERT_EQ(boards.size(), 1);
    EXPECT_EQ(boards[0]->timestamp, 1400);
    // The board at 1100 stands before b in the list, although its time is later than b's 1000, so
    // just the one at 1200 counts.
    EXPECT_EQ(model->getAllWhiteBoardsFromSlideToTimestamp(b, 1250).size(), 1) << "starts at the given slide";

    // With no slide to start from and a window opening at 1000, one of the two boards is expected;
    // the one at 100 was drawn before the window.
    auto trimmed = std::make_shared<KestrovaWebcastProxy>();
    trimmed->setArchiveState(archive({boardMark(100), boardMark(2000)}, 1000, 9000));
    EXPECT_EQ(trimmed->getAllWhiteBoardsFromSlideToTimestamp(nullptr, 5000).size(), 1);
}

TEST_F(WebcastModelTest, PanelFlagsNotifyTheControlBar)
{
    // Opening the panel must send the button update and none of the hidden notifications.
    model->setSocialOpen(true);
    EXPECT_EQ(sent, QStringList{WebcastPeerNames::UPDATE_TOGGLE_BUTTONS});
    sent.clear();
    // With Yammer chosen, closing the panel reports YAMMER_HIDDEN before the button update, and
    // TWITTER_HIDDEN does not appear.
    model->setIsYammer(true);
    model->setSocialOpen(false);
    EXPECT_EQ(sent, (QStringList{WebcastPeerNames::YAMMER_HIDDEN, WebcastPeerNames::UPDATE_TOGGLE_BUTTONS}));
}

TEST_F(WebcastModelTest, ASecondLectureInitKeepsWhatItLacks)
{
    auto lecture = std::make_shared<LectureInitFDTO>();
    lecture->locationDetails = std::make_shared<vx::flashproxy::location::LocationDetailsFDTO>();
    lecture->locationDetails->locationDesign = std::make_shared<vx::flashproxy::location::LocationDesignFDTO>();
    auto promo = std::make_shared<vx::flashproxy::location::PromoImageFDTO>();
    promo->imageUrl = QStringLiteral("http://cdn/promo.png");
    promo->imageLink = std::make_shared<vx::flashproxy::LinkFDTO>();
    lecture->locationDetails->locationDesign->promoImage = promo;
    model->setLectureInit(lecture);
    // The second record has no location details at all, so the image address and the link must
    // survive from the first.
    model->setLectureInit(std::make_shared<LectureInitFDTO>());
    EXPECT_EQ(model->promoAdURL(), "http://cdn/promo.png");
    EXPECT_EQ(model->promoAdLink(), promo->imageLink);
}

} // namespace
