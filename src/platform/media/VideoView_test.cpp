#include "platform/media/MediaTestSupport.h"
#include "platform/media/VideoView.h"

#include <gtest/gtest.h>

using namespace vx::platform;
using namespace vx::platform::media;
using test::PlayerTest;

// The picture fills the view in one direction and is centred in the other.
TEST(VideoView, FitsThePictureKeepingItsAspect)
{
    const struct {
        QSize picture;
        QRect area, expected;
    } cases[] = {
        {{640, 360}, {0, 0, 320, 180}, {0, 0, 320, 180}},
        {{640, 360}, {0, 0, 400, 400}, {0, 87, 400, 225}},
        {{640, 360}, {0, 0, 1000, 360}, {180, 0, 640, 360}},
        {{360, 640}, {10, 10, 200, 200}, {54, 10, 112, 200}},
        {{0, 0}, {0, 0, 200, 200}, {}},
        {{640, 360}, {0, 0, 0, 100}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoView::fit(c.picture, c.area), c.expected) << c.picture.width() << "x" << c.picture.height();
}

// Playing into the view paints the pattern scaled, with the background
// around it.
TEST_F(PlayerTest, VideoViewPaintsThePlayersPictures)
{
    const QString path = test::makeClip("avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    VideoView view;
    view.resize(320, 320);
    view.setPlayer(player.get());
    player->openTags(false);
    push(test::readFlvTags(path));
    player->endTags();
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return !sink->frames.isEmpty(); }));
    ASSERT_EQ(view.frame().size(), QSize(test::kWidth, test::kHeight));
    EXPECT_EQ(view.frameRect(), QRect(0, 70, 320, 180));

    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(160, 10), QColor(Qt::black).rgb());
    EXPECT_EQ(shot.pixel(160, 310), QColor(Qt::black).rgb());
    const QRgb probe = shot.pixel(test::kProbeX / 2, 70 + test::kProbeY / 2);
    EXPECT_TRUE(test::near(probe, sink->frames.front().probe)) << std::hex << probe;
}
