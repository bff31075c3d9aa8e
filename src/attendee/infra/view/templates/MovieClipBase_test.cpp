#include "attendee/infra/view/templates/MovieClipBase.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using vx::attendee::ColorTransform;
using vx::attendee::MovieClipBase;

namespace {

// Paints itself opaque white over its left half.
class HalfWhite : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(0, 0, width() / 2, height()), Qt::white);
    }
};

} // namespace

// Width and height are stored numbers, unset as NaN; x and y are kept exactly
// while the widget stands at them rounded.
TEST(MovieClipBaseTest, StoresPositionAndSize)
{
    MovieClipBase clip;
    EXPECT_TRUE(std::isnan(clip.width()));
    EXPECT_TRUE(std::isnan(clip.height()));
    EXPECT_EQ(clip.geometry(), QRect(0, 0, 0, 0));
    clip.setX(681.8);
    clip.setY(38.2);
    EXPECT_EQ(clip.x(), 681.8);
    EXPECT_EQ(clip.y(), 38.2);
    EXPECT_EQ(clip.pos(), QPoint(682, 38));
    clip.setWidth(240.4);
    clip.setHeight(120);
    EXPECT_EQ(clip.width(), 240.4);
    EXPECT_EQ(clip.geometry(), QRect(682, 38, 240, 120));
}

// A flat colour transform paints what is drawn in the clip in the colour and
// leaves its transparent parts transparent.
TEST(MovieClipBaseTest, ColorTransformRecoloursWhatTheClipHolds)
{
    MovieClipBase clip;
    clip.setWidth(20);
    clip.setHeight(10);
    auto* content = new HalfWhite(&clip);
    content->setGeometry(0, 0, 20, 10);
    ColorTransform flat;
    flat.redMultiplier = flat.greenMultiplier = flat.blueMultiplier = 0;
    flat.redOffset = 255;
    flat.greenOffset = 128;
    flat.alphaMultiplier = 0.5;
    clip.setColorTransform(flat);

    const QImage picture = clip.grab().toImage();
    const QColor painted = picture.pixelColor(2, 5);
    EXPECT_EQ(painted.red(), 255);
    EXPECT_NEAR(painted.green(), 128, 1);
    EXPECT_EQ(painted.blue(), 0);
    EXPECT_NEAR(painted.alpha(), 128, 1);
    EXPECT_EQ(picture.pixelColor(15, 5).alpha(), 0);

    clip.setColorTransform(ColorTransform{});
    EXPECT_EQ(clip.graphicsEffect(), nullptr);
}
