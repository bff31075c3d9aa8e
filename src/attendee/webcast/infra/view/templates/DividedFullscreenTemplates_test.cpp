/*
 * Checks pane order, pane widths and overlay positions of the divided full-screen templates on
 * real, shown widgets. The fixture registers a model with the social feed switched on, and its
 * setUp helper gives each template a size and a layout before handing it that model. The tests
 * then send state and social requests and read the splitter back. A last test paints the panes in
 * plain colours and saves a picture of each template.
 */
#include "attendee/webcast/infra/view/templates/DividedFullscreenTemplates.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QSplitter>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;

namespace {

const QString SLIDES = WebcastTemplateConstants::SLIDES_IN_CENTER;
const QString VIDEO = WebcastTemplateConstants::VIDEO_IN_CENTER;

// The virtual clock is the first member, so it is in place before the other members are made and
// outlives them. Each test gets its own model.
struct DividedFullscreenTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<vx::infra::ApplicationFacade> facade = vx::infra::ApplicationFacade::getInstance();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();

    void SetUp() override
    {
        facade->registerProxy(model);
        auto init = std::make_shared<vx::flashproxy::lecture::LectureInitFDTO>();
        // Both the social feed and its twitter roll are enabled, as the tests below open the
        // social column through showTwitter.
        init->locationDetails = std::make_shared<vx::flashproxy::location::LocationDetailsFDTO>();
        init->locationDetails->socialFeedEnabled = true;
        init->locationDetails->twitterRollInfo = std::make_shared<vx::flashproxy::location::TwitterRollInfoFDTO>();
        init->locationDetails->twitterRollInfo->enabled = true;
        model->setLectureInit(init);
    }
    // The facade is a shared instance, so the model registered in SetUp must not stay behind for
    // the next test.
    void TearDown() override { facade->resetFacade(); }
    // Showing the template and processing events gives the splitter real pane widths, which the
    // tests read and change right after this.
    void setUp(DividedFullscreen& t)
    {
        t.resize(2048, 1200);
        t.show();
        QCoreApplication::processEvents();
        t.setWebcastProxy(model);
    }
};

// Slides in the centre puts the video first; a changed request swaps the widths and fades, a repeat only reorders.
TEST_F(DividedFullscreenTest, TalkingHeadReordersAndSwapsWidthsOnChange)
{
    TalkingHeadFullscreen t;
    setUp(t);
    QSplitter* row = t.contentContainer();
    QWidget* video = t.payload().mainVideoPH;
    QWidget* slides = t.payload().slidesPH;
    // The sum of the panes leaves out the divider handle, so it is the full width that setSizes
    // can share out.
    const int total = row->sizes().value(0) + row->sizes().value(1);
    // The two panes start with equal stretch, and a swap of equal widths would go unnoticed; 600
    // makes them differ.
    row->setSizes({600, total - 600});
    // Looks the width up by pane, not by position, since the positions change during the test.
    const auto width = [&](QWidget* pane) { return row->sizes().value(row->indexOf(pane)); };

    t.setTemplateState(SLIDES);
    EXPECT_EQ(t.firstPane(), video);
    EXPECT_EQ(width(video), 600) << "the first request for the slides only orders";
    EXPECT_FALSE(t.fader()->isPlaying());

    t.setTemplateState(VIDEO);
    EXPECT_EQ(t.firstPane(), slides);
    EXPECT_EQ(width(video), total - 600);
    EXPECT_EQ(width(slides), 600);
    EXPECT_TRUE(t.fader()->isPlaying());
    // Ends the running fade, so the later isPlaying check shows whether the repeated request
    // started a new one.
    vx::platform::ui::Effect::finishAll();

    t.setTemplateState(VIDEO);
    EXPECT_EQ(width(video), total - 600) << "a repeat only reorders";
    EXPECT_FALSE(t.fader()->isPlaying());

    t.setTemplateState(SLIDES);
    EXPECT_EQ(t.firstPane(), video);
    EXPECT_EQ(width(video), 600);
    EXPECT_EQ(t.currentState(), SLIDES) << "the template's own state never changes";
}

// The switch button sits 45 pixels left of the divider, the lucky-draw view from it on.
TEST_F(DividedFullscreenTest, TalkingHeadPlacesTheSwitchButtonAtTheDivider)
{
    TalkingHeadFullscreen t;
    setUp(t);
    SwitchStateButton button;
    t.setSwitchButton(&button);
    EXPECT_FALSE(button.seperator());
    EXPECT_EQ(button.parentWidget(), t.userSwitchPH());
    t.showTwitter();
    EXPECT_EQ(t.socialHolderSpace(), 640);
    QSplitter* row = t.contentContainer();
    const int total = row->sizes().value(0) + row->sizes().value(1);
    row->setSizes({700, total - 700});
    // The template already holds this state, so nothing swaps; the call is here because it ends in
    // placeOverlays, and setSizes alone does not trigger that.
    t.setTemplateState(SLIDES);
    EXPECT_EQ(t.userSwitchPH()->x(), 700 + 640 - 45);
    // The first pane's 700 plus the social column's 640, without the switch button's offset.
    EXPECT_EQ(t.payload().luckyDrawPresentationPH->x(), 1340);
    t.hideTwitter();
    EXPECT_EQ(t.socialHolderSpace(), 0);
    // The button lives on the stack, so it leaves the template's widget tree before either object
    // is destroyed.
    button.setParent(nullptr);
}

// A right-video template keeps the slides first after every request; a plain one the video.
TEST_F(DividedFullscreenTest, SideBySideOrderFollowsWhereTheVideoGoes)
{
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        SideBySideWideSlideFullscreen t;
        t.setIsVideoOnRight(right);
        setUp(t);
        // The middle request asks for the opposite centre, which would reorder a talking-head
        // template; here the first pane must stay the same through all three.
        for (const QString& state : {SLIDES, VIDEO, SLIDES}) {
            t.setTemplateState(state);
            EXPECT_EQ(t.firstPane(), right ? t.payload().slidesPH : t.payload().mainVideoPH);
            EXPECT_EQ(t.currentState(), SLIDES);
        }
        t.showTwitter();
        EXPECT_EQ(t.leftContainerWidth(), WebcastTemplateStyle::standard().sideBySideLeftWidth);
        t.hideTwitter();
        EXPECT_EQ(t.leftContainerWidth(), 0);
    }
    SideBySideNormalSlideFullscreen normal;
    setUp(normal);
    normal.showQnA();
    EXPECT_TRUE(model->qnaOpen());
    EXPECT_FALSE(model->socialOpen()) << "no questions column shows, only the flags change";
    EXPECT_FALSE(normal.payload().qnaHolder);
}

// Gallery: each divided full-screen template with a video and a slides stand-in.
TEST_F(DividedFullscreenTest, Gallery)
{
    TalkingHeadFullscreen talkingHead;
    SideBySideWideSlideFullscreen wide;
    SideBySideNormalSlideFullscreen normal;
    const std::pair<DividedFullscreen*, QString> shots[] = {
        {&talkingHead, QStringLiteral("webcast_talking_head_fullscreen")},
        {&wide, QStringLiteral("webcast_side_by_side_wide_fullscreen")},
        {&normal, QStringLiteral("webcast_side_by_side_normal_fullscreen")},
    };
    for (const auto& [t, name] : shots) {
        setUp(*t);
        for (QWidget* pane : {t->payload().mainVideoPH.data(), t->payload().slidesPH.data()}) {
            // A plain child widget does not paint its own palette background unless this is on,
            // and the colours set below would not show.
            pane->setAutoFillBackground(true);
            QPalette palette = pane->palette();
            palette.setColor(QPalette::Window, pane == t->payload().mainVideoPH ? QColor(0x263238) : QColor(0x2F5D8A));
            pane->setPalette(palette);
        }
        t->setTemplateState(SLIDES);
        QCoreApplication::processEvents();
        // Only the saving is checked, not the pixels. The file name comes from the shots table.
        EXPECT_TRUE(t->grab().toImage().save(QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }
}

} // namespace
