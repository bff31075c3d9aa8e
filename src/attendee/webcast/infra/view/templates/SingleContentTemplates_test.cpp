/*
 * Tests the two single-content templates as live widgets: which content shows in the centre, the
 * speakers' list, the buffering indicator, the social column and the subtitle strip. A fixture
 * registers a webcast model with the facade and gives it a lecture record. Its setUp helper then
 * sizes and shows a template and hands it the panes and the model, after which the tests switch
 * states and read the placeholders back through payload(). The last test saves a picture of each
 * template to the gallery directory.
 */
#include "attendee/webcast/infra/view/templates/SingleContentTemplates.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;

namespace {

// A stand-in for a content view of another part of the client.
class Pane : public QWidget {
public:
    // The object name doubles as the text painted in the middle, so a saved picture tells the
    // panes apart.
    Pane(const QString& name, QColor colour) : _colour(colour) { setObjectName(name); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), _colour);
        p.setPen(Qt::white);
        p.setFont(vx::platform::ui::scaledFont(20, QFont::Bold));
        p.drawText(rect(), Qt::AlignCenter, objectName());
    }

private:
    QColor _colour;
};

// GoogleTest builds a new fixture for each test, so the model and both panes start fresh. The
// facade comes from getInstance() and is reset in TearDown, so that one test's registrations do
// not reach the next.
struct SingleContentTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<vx::infra::ApplicationFacade> facade = vx::infra::ApplicationFacade::getInstance();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();
    // Owned by the template that holds them last.
    Pane* video = new Pane(QStringLiteral("video"), QColor(0x263238));
    Pane* slides = new Pane(QStringLiteral("slides"), QColor(0x2F5D8A));

    void SetUp() override
    {
        facade->registerProxy(model);
        auto init = std::make_shared<vx::flashproxy::lecture::LectureInitFDTO>();
        init->locationDetails = std::make_shared<vx::flashproxy::location::LocationDetailsFDTO>();
        init->locationDetails->name = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        init->locationDetails->name->displayName = QStringLiteral("Product Launch");
        // The social feed and the Twitter roll are switched on while no Yammer roll is set.
        // FullscreenSocialSpace relies on this difference.
        init->locationDetails->socialFeedEnabled = true;
        init->locationDetails->twitterRollInfo = std::make_shared<vx::flashproxy::location::TwitterRollInfoFDTO>();
        init->locationDetails->twitterRollInfo->enabled = true;
        model->setLectureInit(init);
    }
    void TearDown() override { facade->resetFacade(); }
    // As the main view sets a template up.
    void setUp(BaseWebcastTemplate& t)
    {
        // The size is set before the first show, and the events are processed so that the template
        // is laid out before it gets its content. The virtual clock is run last, so work the
        // template put off is done before a test looks at it.
        t.resize(2048, 1200);
        t.show();
        QCoreApplication::processEvents();
        t.setPlayer(video);
        t.setSlides(slides);
        t.setWebcastProxy(model);
        clock.runPending();
    }
};

// Only the content in the centre shows; the other stays placed but hidden.
TEST_F(SingleContentTest, StateShowsOnlyTheContentInTheCentre)
{
    SingleContentMobile normal;
    SingleContentFullscreen full;
    // Both templates are given the same two panes in turn, so the second pass takes them from the
    // first template. Each template's checks must therefore be finished within its own pass.
    for (BaseWebcastTemplate* t : {static_cast<BaseWebcastTemplate*>(&normal), static_cast<BaseWebcastTemplate*>(&full)}) {
        SCOPED_TRACE(t->objectName().toStdString());
        setUp(*t);
        EXPECT_EQ(t->currentState(), WebcastTemplateConstants::SLIDES_IN_CENTER);
        EXPECT_EQ(t->getPlayer(), video);
        // isHidden() reads the widget's own flag, whereas isVisible() would also depend on its
        // ancestors being shown.
        EXPECT_TRUE(t->payload().mainVideoPH->isHidden());
        EXPECT_FALSE(t->payload().slidesPH->isHidden());
        t->setTemplateState(WebcastTemplateConstants::VIDEO_IN_CENTER);
        EXPECT_FALSE(t->payload().mainVideoPH->isHidden());
        EXPECT_TRUE(t->payload().slidesPH->isHidden());
        EXPECT_EQ(t->getSlides(), slides);
    }
    EXPECT_TRUE(full.payload().webcastName->isHidden()) << "the full-screen template shows no title";
    EXPECT_FALSE(full.payload().qnaPH) << "and has no questions column";
}

// Speakers show only when there are some; buffering shows while slides are in the centre.
TEST_F(SingleContentTest, SpeakersAndBufferingIndicator)
{
    SingleContentMobile t;
    setUp(t);
    t.setSpeakers({});
    EXPECT_FALSE(t.gotSpeakers());
    // Created without a parent. setSpeakers puts it under the speakers' list, which then deletes
    // it.
    auto* card = new QWidget;
    t.setSpeakers({card});
    EXPECT_TRUE(t.gotSpeakers());
    EXPECT_EQ(card->parentWidget(), t.speakersList());

    t.onBufferOnEvent();
    EXPECT_FALSE(t.bufferAlert()->isHidden());
    // Switched off before the state changes, so the last check sees what a new buffer event does
    // with the video in the centre, not a leftover of the first one.
    t.onBufferOffEvent();
    t.setTemplateState(WebcastTemplateConstants::VIDEO_IN_CENTER);
    t.onBufferOnEvent();
    EXPECT_TRUE(t.bufferAlert()->isHidden()) << "the video shows its own indicator";
}

// The full-screen social column takes 270 plain pixels while a feed shows.
TEST_F(SingleContentTest, FullscreenSocialSpace)
{
    SingleContentFullscreen t;
    setUp(t);
    t.showTwitter();
    // Compared with the style's own value, which is built with unscaled(270), so the expectation
    // follows the style if the number changes.
    EXPECT_EQ(t.socialHolderSpace(), WebcastTemplateStyle::standard().singleSocialSpace);
    EXPECT_TRUE(model->socialOpen());
    EXPECT_FALSE(model->qnaOpen());
    t.hideTwitter();
    EXPECT_EQ(t.socialHolderSpace(), 0);
    EXPECT_FALSE(model->socialOpen());
    t.showYammer();
    EXPECT_EQ(t.socialHolderSpace(), 0) << "the Yammer roll is not enabled";
}

// Subtitles on keep their strip's room under the content.
TEST_F(SingleContentTest, SubtitleStripTakesItsRoom)
{
    // Set before the template receives the model, so subtitles are already on when the template
    // first reads it.
    model->setIsSubtitlesOn(true);
    SingleContentMobile t;
    setUp(t);
    SubtitleView subs;
    t.setSubtitleView(&subs);
    EXPECT_EQ(t.subsBottom(), WebcastTemplateStyle::standard().subsHeight);
    EXPECT_EQ(t.payload().subsPH->height(), WebcastTemplateStyle::standard().subsHeight);
    // QRect::bottom() is the last row inside the rectangle, hence the added 1: content at y 0 with
    // height 100 has bottom 99, and the strip starts at y 100.
    EXPECT_EQ(t.payload().slidesPH->geometry().bottom() + 1, t.payload().subsPH->y());
    t.disableSubs();
    EXPECT_EQ(t.payload().subsPH->height(), 0);
    subs.setParent(nullptr);
}

TEST_F(SingleContentTest, Gallery)
{
    model->setIsSubtitlesOn(true);
    // Lives on the stack and is declared before the templates, so it outlives them. Both templates
    // borrow it in turn.
    SubtitleView subs;
    subs.showSubs(QStringLiteral("And this is the new line-up."));
    SingleContentMobile normal;
    setUp(normal);
    normal.setSubtitleView(&subs);
    normal.setSpeakers({new Pane(QStringLiteral("Speaker"), QColor(0x455A64))});
    QCoreApplication::processEvents();
    EXPECT_TRUE(normal.grab().toImage().save(
        QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("webcast_single_content.png"))));

    // Set up only after the first picture is saved, because it takes the panes, and later the
    // subtitles, away from the normal template.
    SingleContentFullscreen full;
    setUp(full);
    full.setTemplateState(WebcastTemplateConstants::VIDEO_IN_CENTER);
    full.setSubtitleView(&subs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(full.grab().toImage().save(
        QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("webcast_single_content_fullscreen.png"))));
    // The template is destroyed before subs, and a QWidget deletes its children. Without this
    // detach it would call delete on a stack object.
    subs.setParent(nullptr);
}

} // namespace
