/*
 * Follows timeline marks from their records to the notifications and model changes they cause. The
 * first tests convert records to cue points with TimelineToCuePoints. The later ones raise cue
 * points on an event source, where WebcastCuePointsProxy picks them up, updates
 * KestrovaWebcastProxy and notifies through the facade. The fixture records chosen notifications
 * in the order sent, so the tests can check both what was sent and in what order. Group conversion
 * and dispatch meet in one test that raises a converted group.
 */
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/OSMFCuePointEvent.h"
#include "attendee/webcast/infra/model/TimelineToCuePoints.h"
#include "attendee/webcast/infra/model/WebcastCuePointsProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/amf/Convert.h"
#include "platform/ui/Component.h"
#include "player/Events/TimeChangeEvent.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"

#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using namespace vx::flashproxy::broadcast;
using vx::flashproxy::FlashDTO;
using vx::platform::amf::Value;
using vx::player::CuePoint;
using Names = KestrovaWebcastNotificationNames;

namespace {

std::shared_ptr<FlashDTO> bookmarkAt(double time)
{
    auto m = std::make_shared<BookmarkTimelineMarkFDTO>();
    m->timestamp = time;
    return m;
}

Value param(const CuePoint& c, const QString& key)
{
    return vx::player::infoMember(c.parameters, key);
}

// Unpacks a group cue point into its entries. A cue point without a cuePointList gives an empty
// list, so a size check on the result also catches a missing list.
QList<CuePoint> members(const CuePoint& group)
{
    QList<CuePoint> out;
    if (const auto* items = vx::platform::amf::listItems(param(group, "cuePointList")))
        for (const auto& item : *items) out.append(TimelineToCuePoints::fromInfo(item));
    return out;
}

struct GroupingCase {
    // Mark times in milliseconds, while the expected cue point times are in seconds: a mark at 151
    // must come out at 0.151.
    QList<double> times;
    QList<std::pair<double, int>> expected; // time in s, members (0: a single cue point)
};

TEST(TimelineToCuePointsTest, GroupsMarksWithinTheDistanceOfTheGroupsFirstMark)
{
    // In the first row 0, 100 and 150 share a group, as 150 is still within reach of the first
    // mark, while 151 is not and starts anew. The second row shows that distance is not counted
    // from the previous mark: 280 is only 140 after its neighbour but 280 after the group's start,
    // so it stands alone. A lone mark is not wrapped in a group.
    const QList<GroupingCase> cases = {
        {{0, 100, 150, 151, 400}, {{0, 3}, {0.151, 0}, {0.4, 0}}},
        {{0, 140, 280}, {{0, 2}, {0.28, 0}}},
        {{500}, {{0.5, 0}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        QList<std::shared_ptr<FlashDTO>> marks;
        for (double t : c.times) marks.append(bookmarkAt(t));
        const auto result = TimelineToCuePoints::convert(marks);
        ASSERT_EQ(result.size(), c.expected.size());
        for (int i = 0; i < result.size(); ++i) {
            EXPECT_DOUBLE_EQ(result[i].time, c.expected[i].first);
            const bool group = c.expected[i].second > 0;
            EXPECT_EQ(result[i].name, group ? "ArrayTimelineMark" : "BookmarkTimelineMark");
            if (group) {
                EXPECT_EQ(members(result[i]).size(), c.expected[i].second);
            }
            // Single cue points and groups alike carry the flag; without it an archived webcast
            // would ignore them.
            EXPECT_TRUE(param(result[i], "isInjected").toBool());
        }
    }
}

TEST(TimelineToCuePointsTest, UnknownRecordsStayAsEmptyEntriesAndSubtitlesCarryTheirKey)
{
    auto sub = std::make_shared<SubtitlesTimelineMarkFDTO>();
    sub->timestamp = 100;
    sub->actionType = "SHOW_SUBTITLE";
    sub->subtitleKey = "en_CC";
    sub->subtitleText = "Hello";
    // A plain FlashDTO is no known kind of mark. It still takes its place in the group as an empty
    // entry, so the group has two members and not one.
    const auto result = TimelineToCuePoints::convert({bookmarkAt(0), std::make_shared<FlashDTO>()});
    ASSERT_EQ(result.size(), 1);
    const auto entries = members(result[0]);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[1].empty);

    const auto cue = TimelineToCuePoints::convertSingle(sub);
    EXPECT_EQ(cue.name, "SubtitlesTimelineMark");
    EXPECT_EQ(param(cue, "action").toString(), "SHOW_SUBTITLE");
    // The subtitle text is stored under a parameter named by its own key, here en_CC, so a reader
    // must know the key to find the text.
    EXPECT_EQ(param(cue, "en_CC").toString(), "Hello");
    EXPECT_DOUBLE_EQ(cue.time, 0.1);
}

// Builds a cue point by hand from name and value pairs. It adds no isInjected flag, so unless a
// test passes one the result counts as coming from a live stream.
CuePoint cue(const QString& name, QList<std::pair<QString, Value>> params)
{
    auto object = std::make_shared<vx::platform::amf::Object>();
    object->dynamic = true;
    for (const auto& [k, v] : params) object->setMember(k, v);
    CuePoint c;
    c.type = "event";
    c.name = name;
    c.parameters = Value(object);
    return c;
}

// Sets up the model, the dispatcher and the recording observers for each test. Only the names
// listed in the constructor reach sent, so an empty list shows that none of those was sent, not
// that the facade was silent.
class CuePointDispatchTest : public ::testing::Test {
protected:
    CuePointDispatchTest()
    {
        facade = vx::infra::ApplicationFacade::getInstance();
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        dispatcher = WebcastCuePointsProxy::create(&source);
        facade->registerProxy(dispatcher);
        for (const QString& name : QStringList{Names::FULLSCREEN, Names::HIDE_SUBS, Names::UPDATE_MEDIA_TYPE, Names::SET_AUDIO_IMAGE,
                                               Names::HANDLE_POLL_CUE_POINT, Names::SET_SWITCH_STATE, Names::FINISH_WEBCAST,
                                               WebcastPeerNames::LOAD_SLIDE, WebcastPeerNames::WHITE_BOARD_CUE_POINT,
                                               WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION})
            facade->registerObserver(name, this,
                                     [this](const vx::platform::mvc::Notification& n) { sent.append(n.getName()); });
        // LOAD_SLIDE and SET_AUDIO_IMAGE each get a second observer that keeps the body, as the
        // first one records just the name.
        facade->registerObserver(WebcastPeerNames::LOAD_SLIDE, this,
                                 [this](const std::shared_ptr<SlideLoadRequest>& slide) { slides.append(slide); });
        facade->registerObserver(Names::SET_AUDIO_IMAGE, this, [this](double image) { images.append(image); });
    }
    // The observers capture this fixture and the facade is reached through getInstance(), so it is
    // reset here, while the recorded lists still exist.
    ~CuePointDispatchTest() override { facade->resetFacade(); }

    // Raised the way the video container raises it.
    void raise(const CuePoint& c)
    {
        OSMFCuePointEvent event(OSMFCuePointEvent::OSMF_CUE_POINT_EVENT, c);
        source.dispatchEvent(event);
    }

    std::shared_ptr<vx::infra::ApplicationFacade> facade;
    std::shared_ptr<KestrovaWebcastProxy> model;
    // Declared before the dispatcher, which was given its address. Members are destroyed in
    // reverse order, so the fixture lets go of the dispatcher first.
    vx::platform::ui::EventDispatcher source;
    std::shared_ptr<WebcastCuePointsProxy> dispatcher;
    QStringList sent;
    QList<std::shared_ptr<SlideLoadRequest>> slides;
    QList<double> images;
};

struct AdmissionCase {
    bool archived;
    // No value means that the parameter is absent altogether, which differs from a parameter
    // present with a value such as 0.
    std::optional<Value> injected;
    bool acts;
};

// A cue point acts when its injected flag agrees with the archive state: injected ones in an
// archive, the stream's own ones live. A missing flag or 0 counts as not injected, whereas the
// text "undefined" counts as injected and is therefore ignored live.
TEST_F(CuePointDispatchTest, AdmissionByArchiveStateAndInjection)
{
    const QList<AdmissionCase> cases = {
        {true, std::nullopt, false}, {true, Value(true), true},  {true, Value(0.0), false},
        {true, Value(""), false},    {false, std::nullopt, true}, {false, Value("undefined"), false},
    };
    for (const auto& c : cases) {
        model->setArchiveState(c.archived ? std::make_shared<vx::flashproxy::event::ArchiveStateFDTO>() : nullptr);
        // Cleared for each row, so the count below belongs to one cue point.
        sent.clear();
        QList<std::pair<QString, Value>> params = {{"imageId", Value(4.0)}};
        if (c.injected) params.append({"isInjected", *c.injected});
        raise(cue("ImageTimelineMark", params));
        EXPECT_EQ(sent.size(), c.acts ? 1 : 0) << c.archived;
    }
}

TEST_F(CuePointDispatchTest, OtherListenersOfTheSourceDoNotHearTheEvent)
{
    int heard = 0;
    QObject owner;
    // This listener is added after the fixture has attached the dispatcher, which hears the event
    // first and keeps it from going further.
    source.addEventListener(OSMFCuePointEvent::OSMF_CUE_POINT_EVENT, &owner, [&](vx::platform::ui::Event&) { ++heard; });
    raise(cue("AppDemoTimelineMark", {}));
    EXPECT_EQ(heard, 0);
}

TEST_F(CuePointDispatchTest, PlayMediaLeavesFullScreenHidesSubtitlesThenRefreshes)
{
    model->setIsDesktopShare(true);
    model->setIsSubtitlesOn(true);
    model->setDesktopSharingViewerUrl("http://viewer");
    // The desktopShareUrl is the text "null", not a missing value. It must not overwrite the
    // viewer address already in the model.
    raise(cue("PlayMediaFileTimelineMark", {{"mediaType", "APPDEMO"}, {"desktopShareUrl", "null"}}));
    EXPECT_EQ(sent, (QStringList{Names::FULLSCREEN, Names::HIDE_SUBS, Names::UPDATE_MEDIA_TYPE}));
    EXPECT_EQ(model->mediaType(), "APPDEMO");
    EXPECT_EQ(model->desktopSharingViewerUrl(), "http://viewer");
}

TEST_F(CuePointDispatchTest, SlideCuePointLoadsTheSlideAndMovesTheModel)
{
    raise(cue("SlideTimelineMark", {{"slideshowId", Value(12.0)}, {"slideIndex", "3"}, {"stepNumber", Value(2.0)}}));
    // Stops the test when nothing arrived, since first() below needs a non-empty list.
    ASSERT_EQ(sent, QStringList{WebcastPeerNames::LOAD_SLIDE});
    const auto request = *slides.first();
    // The number 12.0 becomes the text "12", without a decimal part. The index goes the other way:
    // "3" stays text in the request and becomes the number 3 in the model.
    EXPECT_EQ(request.deckID, "12");
    EXPECT_EQ(request.slideID, "3");
    EXPECT_EQ(request.step, 2);
    EXPECT_FALSE(request.forceUpdate);
    ASSERT_TRUE(model->currentSlide());
    EXPECT_EQ(model->currentSlide()->currentSlide->id->id, 12);
    EXPECT_EQ(model->currentSlide()->currentSlide->slideIndex, 3);
    EXPECT_EQ(model->currentSlide()->currentStep, 2);
}

TEST_F(CuePointDispatchTest, WhiteboardDrawingsFromTextsMapsAndRecords)
{
    auto map = std::make_shared<vx::platform::amf::Object>();
    map->dynamic = true;
    map->setMember("actionType", "DRAW_LINE");
    // One text holds all coordinates, split at the semicolons into four separate points entries,
    // with "4" as the last.
    map->setMember("points", "1;2;3;4");
    map->setMember("boardWidth", Value(qint32(640)));
    QList<std::shared_ptr<WhiteBoardFDTO>> boards;
    facade->registerObserver(WebcastPeerNames::WHITE_BOARD_CUE_POINT, &boards,
                             [&boards](const std::shared_ptr<WhiteBoardFDTO>& board) { boards << board; });
    raise(cue("WhiteBoardTimelineMark", {{"whiteBoardDTO", Value(map)}}));
    ASSERT_EQ(sent, QStringList{WebcastPeerNames::WHITE_BOARD_CUE_POINT});
    facade->removeObserver(WebcastPeerNames::WHITE_BOARD_CUE_POINT, &boards);
    ASSERT_EQ(boards.size(), 1);
    const auto board = boards[0];
    ASSERT_TRUE(board);
    EXPECT_EQ(board->actionType, "DRAW_LINE");
    EXPECT_EQ(board->boardWidth, 640);
    ASSERT_EQ(board->points.size(), 4);
    EXPECT_EQ(board->points[3].toString(), "4");

    sent.clear();
    // The map is otherwise the valid one from above, so the unknown member alone stops the
    // drawing. A cue point with no whiteBoardDTO at all sends nothing either.
    map->setMember("notAField", Value(1.0));
    raise(cue("WhiteBoardTimelineMark", {{"whiteBoardDTO", Value(map)}}));
    raise(cue("WhiteBoardTimelineMark", {}));
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(CuePointDispatchTest, GroupsDispatchTheirEntriesInOrder)
{
    auto sw = std::make_shared<SwitchScreenTimelineMarkFDTO>();
    sw->switchScreenType = "SLIDES_IN_CENTER";
    sw->timestamp = 10;
    auto image = std::make_shared<ImageTimelineMarkFDTO>();
    image->imageId = 5;
    // The unknown record sits between two known ones to show that its empty entry is skipped
    // without ending the group.
    const auto converted = TimelineToCuePoints::convert({sw, std::make_shared<FlashDTO>(), image});
    ASSERT_EQ(converted.size(), 1);
    // An archive state is set on purpose: the converted group gets through because conversion
    // marked it as injected.
    model->setArchiveState(std::make_shared<vx::flashproxy::event::ArchiveStateFDTO>());
    raise(converted[0]);
    EXPECT_EQ(sent, (QStringList{Names::SET_SWITCH_STATE, Names::SET_AUDIO_IMAGE}));
    // The model holds the local form of the state, not the record's SLIDES_IN_CENTER.
    EXPECT_EQ(model->switchState(), "SlidesInCenter");
}

TEST_F(CuePointDispatchTest, LuckyDrawGoesToThePresentationAndLeavesTheModel)
{
    QList<LuckyDrawPresentationPayload> heard;
    facade->registerObserver(WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION, &heard,
                             [&heard](const LuckyDrawPresentationPayload& payload) { heard << payload; });
    raise(cue("LuckyDrawTimelineMark", {{"luckyDrawId", Value(9.0)}, {"luckyDrawType", "STARTED"}, {"chapterName", "Draw"}}));
    ASSERT_EQ(sent, QStringList{WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION});
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].luckyDrawId, 9);
    EXPECT_EQ(heard[0].luckyDrawState, "STARTED");
    EXPECT_EQ(heard[0].chapterName, "Draw");
    // The draw travels in the notification body alone; the model's own draw state stays unset.
    EXPECT_EQ(model->luckyDrawState(), nullptr);
    facade->removeObserver(WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION, &heard);
}

TEST_F(CuePointDispatchTest, PushedMarksActOnlyInASlidesOnlyWebcast)
{
    auto image = std::make_shared<ImageTimelineMarkFDTO>();
    image->imageId = 3;
    // The late timestamp shows that a pushed mark is handled at once and does not wait for
    // playback to reach it.
    image->timestamp = 999999;
    dispatcher->handleCuePointNotification(image);
    // The same mark is pushed twice, and only the slides-only setting changes in between, so that
    // setting alone decides whether it acts.
    EXPECT_TRUE(sent.isEmpty());
    model->setSlidesOnlyWebcast(true);
    dispatcher->handleCuePointNotification(image);
    EXPECT_EQ(sent, QStringList{Names::SET_AUDIO_IMAGE});
    EXPECT_EQ(images, QList<double>{3});
}

} // namespace
