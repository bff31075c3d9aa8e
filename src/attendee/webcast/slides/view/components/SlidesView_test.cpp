#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "attendee/webcast/slides/view/components/SmartSlideImage.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/PaintedWidget.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

class SlidesViewTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    SlidesViewTest()
    {
        platform::runtime::RunningDevice::setIsPhone(false);
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor(0x6891A6));
        picture.save(dir.filePath(QStringLiteral("slide.png")));
        // Slides of our own files: pictures are read off the GUI thread.
        good = platform::ui::ImageLoader::ownFile(dir.filePath(QStringLiteral("slide.png")));
        missing = platform::ui::ImageLoader::ownFile(dir.filePath(QStringLiteral("missing.png")));
    }
    ~SlidesViewTest() override
    {
        platform::ui::ImageLoader::shared().clearCache();
    }

    vx::test::ScopedVirtualClock clock;
    QTemporaryDir dir;
    QString good;
    QString missing;

    // Shows the slide and waits until the pane has had its answer.
    static bool show(SlidesView& pane, const QString& address)
    {
        auto answered = std::make_shared<bool>(false);
        pane.addEventListener(SlidesView::SLIDE_LOADED, &pane, [answered](platform::ui::Event&) { *answered = true; });
        pane.setCurrentSlide(address);
        return vx::test::spinUntil([&] { return *answered; });
    }
};

// A picture that never loads is tried four times in a row, then reported as
// failed, and the counter is back at rest; a good one reports completion.
TEST_F(SlidesViewTest, PictureIsTriedFourTimesThenFails)
{
    SmartSlideImage image;
    int completed = 0;
    int failed = 0;
    image.addEventListener(SmartSlideImage::COMPLETE, &image, [&](platform::ui::Event&) { ++completed; });
    image.addEventListener(SmartSlideImage::IO_ERROR, &image, [&](platform::ui::Event&) { ++failed; });
    image.setSource(missing);
    ASSERT_TRUE(vx::test::spinUntil([&] { return failed == 1; }));
    EXPECT_EQ(image.retryCount(), 0);
    EXPECT_EQ(image.internalWidth(), 0);

    image.setSource(good);
    ASSERT_TRUE(vx::test::spinUntil([&] { return completed == 1; }));
    EXPECT_EQ(image.internalWidth(), 320);
    EXPECT_EQ(image.internalHeight(), 240);
}

// A loaded slide and a finally failed one both raise SLIDE_LOADED; the pane
// shows itself for a new slide on tablets; a double tap bubbles up.
TEST_F(SlidesViewTest, PaneReportsEveryLoadAndBubblesDoubleTaps)
{
    platform::ui::Component parent;
    auto* pane = new SlidesView(&parent);
    parent.resize(640, 480);
    pane->resize(640, 480);
    pane->initialize();
    int loaded = 0;
    int doubleTaps = 0;
    pane->addEventListener(SlidesView::SLIDE_LOADED, pane, [&](platform::ui::Event&) { ++loaded; });
    parent.addEventListener(SlidesView::DOUBLE_TAP_SLIDES, &parent, [&](platform::ui::Event&) { ++doubleTaps; });
    pane->hide();
    pane->setCurrentSlide(good);
    EXPECT_FALSE(pane->isHidden());
    ASSERT_TRUE(vx::test::spinUntil([&] { return loaded == 1; }));
    EXPECT_EQ(pane->slideWidth(), 320);
    pane->setCurrentSlide(missing);
    ASSERT_TRUE(vx::test::spinUntil([&] { return loaded == 2; }));
    EXPECT_EQ(pane->slideWidth(), 320); // the picture held stays

    QMouseEvent tap(QEvent::MouseButtonDblClick, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &tap);
    EXPECT_EQ(doubleTaps, 1);
}

// Full screen drops the vertical centring: the slide sits at the top.
TEST_F(SlidesViewTest, CentringFollowsTheFlag)
{
    SlidesView pane;
    pane.resize(640, 600);
    pane.initialize();
    ASSERT_TRUE(show(pane, good));
    EXPECT_GT(pane.mainGroup()->y(), 0);
    pane.setIsVerticallyCentered(false);
    EXPECT_EQ(pane.mainGroup()->y(), 0);
}

// Phones zoom from 1 to 4 by pinch and double tap; the zoomed slide always
// covers the pane; a new slide starts unzoomed; tablets do not zoom.
TEST_F(SlidesViewTest, PhoneZoomStaysWithinItsBoundsAndCoversThePane)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    SlidesView pane;
    pane.resize(320, 240);
    pane.initialize();
    ASSERT_TRUE(show(pane, good)); // fills the pane at zoom 1
    const auto covers = [&] {
        const QRect content = pane.mainGroup()->geometry();
        return content.contains(pane.rect());
    };
    pane.pinch(3);
    EXPECT_EQ(pane.sliderLastValue(), 3);
    EXPECT_TRUE(covers());
    pane.pinch(2); // 6 is past the limit
    EXPECT_EQ(pane.sliderLastValue(), 3);
    pane.pinch(0.1);
    EXPECT_EQ(pane.sliderLastValue(), 1);

    pane.doubleTapAt(QPointF(300, 220)); // near the corner: clamped to the edge
    EXPECT_EQ(pane.sliderLastValue(), 2);
    EXPECT_EQ(pane.mainGroup()->geometry(), QRect(-320, -240, 640, 480));
    pane.doubleTapAt(QPointF(10, 10));
    EXPECT_EQ(pane.sliderLastValue(), 1);

    pane.doubleTapAt(QPointF(160, 120));
    EXPECT_EQ(pane.mainGroup()->geometry(), QRect(-160, -120, 640, 480));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 400), QPointF(400, 400), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&pane, &press);
    QCoreApplication::sendEvent(&pane, &move);
    EXPECT_EQ(pane.mainGroup()->pos(), QPoint(0, 0));
    EXPECT_TRUE(covers());

    ASSERT_TRUE(show(pane, good));
    EXPECT_EQ(pane.sliderLastValue(), 1);
    platform::runtime::RunningDevice::setIsPhone(false);
    pane.pinch(2);
    pane.doubleTapAt(QPointF(10, 10));
    EXPECT_EQ(pane.sliderLastValue(), 1);
}

TEST_F(SlidesViewTest, Gallery)
{
    SlidesView pane;
    pane.resize(480, 320);
    pane.initialize();
    ASSERT_TRUE(show(pane, platform::ui::ImageLoader::ownFile(QStringLiteral(VX_SAMPLES_DIR "/event/static/webcasts/slides/deck61-1.png"))));
    const QPixmap shot = pane.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("webcast_slides_pane.png"))));

    SlidesView empty;
    empty.resize(480, 320);
    empty.initialize();
    empty.slidesPlaceholder()->show();
    EXPECT_TRUE(empty.grab().save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("webcast_slides_none.png"))));
}

// A webcast without a deck shows the speaker's picture in the pane: the
// presenter's drawing lies over it, whichever of the two came first.
TEST(SlidesViewBoard, TheBoardsDrawingShowsOverTheSpeakersPicture)
{
    for (const bool boardFirst : {true, false}) {
        SlidesView pane;
        pane.resize(480, 320);
        pane.initialize();
        // The board as the presenter's drawing leaves it: a stroke on a
        // transparent ground.
        auto* board = new platform::ui::PaintedWidget([](QPainter& p, const QRect& r) {
            p.fillRect(QRect(0, r.height() / 2 - 3, r.width(), 6), Qt::red);
        });
        board->setObjectName(QStringLiteral("whiteBoard"));
        if (boardFirst) {
            pane.setWhiteBoard(board);
            pane.showPlaceholder();
        } else {
            pane.showPlaceholder();
            pane.setWhiteBoard(board);
        }
        pane.show();
        QCoreApplication::processEvents();
        const QImage shot = pane.grab().toImage();
        EXPECT_EQ(shot.pixelColor(20, 160), QColor(Qt::red)) << "board first: " << boardFirst;
        EXPECT_NE(shot.pixelColor(20, 40), QColor(Qt::red)) << "board first: " << boardFirst;
        EXPECT_TRUE(pane.slidesPlaceholder()->isVisible());
    }
}

} // namespace
} // namespace vx::attendee::webcast
