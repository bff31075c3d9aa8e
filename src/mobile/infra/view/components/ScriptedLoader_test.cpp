#include "mobile/infra/view/components/ScriptedLoader.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

using vx::mobile::ScriptedLoader;
namespace runtime = vx::platform::runtime;

namespace {

class ScriptedLoaderTest : public ::testing::Test {
protected:
    // The frame at four times the size, so that single spokes show in pixels.
    static QImage render(const ScriptedLoader& loader)
    {
        QImage image(104, 104, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(52, 52);
        p.scale(4, 4);
        loader.paintFrame(p);
        return image;
    }
    // The pixel on the axis of the spoke pointing to the hour, 9 units out (the axis of an
    // upright spoke runs half a unit right of the centre).
    static QColor at(const QImage& image, int hour)
    {
        const double a = hour * M_PI / 6;
        const double x = 0.5 * std::cos(a) + 9 * std::sin(a);
        const double y = 0.5 * std::sin(a) - 9 * std::cos(a);
        return image.pixelColor(QPoint(52 + int(std::lround(4 * x)), 52 + int(std::lround(4 * y))));
    }

    vx::test::ScopedVirtualClock clock;
};

// Right after construction the opaque spoke points up, the tail fades counter-clockwise to the
// faintest at one o'clock; the default colour is 0x333333 and another is taken as given.
TEST_F(ScriptedLoaderTest, FirstFramePointsUpWithItsTailBehind)
{
    ScriptedLoader plain;
    EXPECT_EQ(plain.animColor(), QColor(0x333333));
    const QImage image = render(plain);
    EXPECT_EQ(at(image, 0).rgb() & 0xFFFFFF, 0x333333u);
    EXPECT_EQ(at(image, 0).alpha(), 255);
    EXPECT_NEAR(at(image, 11).alpha(), 255 * 11 / 12, 12);
    EXPECT_NEAR(at(image, 1).alpha(), 255 / 12, 8);
    EXPECT_GT(at(image, 11).alpha(), at(image, 6).alpha());
    EXPECT_GT(at(image, 6).alpha(), at(image, 1).alpha());

    const auto spokes = plain.frame();
    ASSERT_EQ(spokes.size(), 13);
    EXPECT_EQ(spokes.first().angle, spokes.last().angle); // the opaque one covers the clear one
    EXPECT_EQ(spokes.first().alpha, 0);
    EXPECT_EQ(spokes.last().alpha, 1);

    ScriptedLoader white(QColor(0xFFFFFF));
    EXPECT_EQ(at(render(white), 0).rgb() & 0xFFFFFF, 0xFFFFFFu);
}

// Each 70 ms the wheel turns one spoke clockwise; the turn runs 0 … 330 and back to 0 after
// twelve ticks, hidden or not.
TEST_F(ScriptedLoaderTest, TurnsOneSpokePerTickAndWrapsAfterTwelve)
{
    ScriptedLoader loader;
    loader.hide();
    clock.advance(69);
    EXPECT_EQ(loader.rotation(), 0);
    clock.advance(1);
    EXPECT_EQ(loader.rotation(), 30);
    EXPECT_EQ(at(render(loader), 1).alpha(), 255);
    QList<qreal> turns;
    for (int i = 0; i < 11; ++i) {
        clock.advance(70);
        turns << loader.rotation();
    }
    EXPECT_EQ(turns, (QList<qreal>{60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0}));
    EXPECT_EQ(render(loader), render(ScriptedLoader()));
}

// Stopped, it draws nothing and turns no more, though it stays in its owner's layout.
TEST_F(ScriptedLoaderTest, StoppedDrawsNothingAndTicksNoMore)
{
    QWidget owner;
    auto* loader = new ScriptedLoader(QColor(0x333333), &owner);
    loader->moveCentreTo(QPoint(50, 40));
    EXPECT_EQ(loader->geometry().center() + QPoint(1, 1), QPoint(50, 40));
    clock.advance(140);
    loader->stopAnim();
    EXPECT_FALSE(loader->isTurning());
    clock.advance(700);
    EXPECT_EQ(loader->rotation(), 60);
    EXPECT_TRUE(loader->frame().isEmpty());
    QImage blank(104, 104, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_EQ(render(*loader), blank);
    EXPECT_EQ(loader->parentWidget(), &owner);
}

TEST_F(ScriptedLoaderTest, Gallery)
{
    QWidget page;
    page.resize(120, 60);
    page.setAutoFillBackground(true);
    (new ScriptedLoader(QColor(0x333333), &page))->moveCentreTo(QPoint(30, 30));
    auto* turned = new ScriptedLoader(QColor(0x1A6FB5), &page);
    turned->moveCentreTo(QPoint(90, 30));
    clock.advance(3 * 70);
    EXPECT_TRUE(page.grab().save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("loading_spinner.png"))));
}

} // namespace
