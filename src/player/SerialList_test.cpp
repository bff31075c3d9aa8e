// Serial lists: pictures for a time and media, one after another in one player.
#include "player/Events/MediaFrameworkEvents.h"
#include "player/OSMFPlayer.h"

#include "platform/media/MediaTestSupport.h"
#include "platform/media/SerialElements.h"
#include "platform/ui/ImageLoader.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

#include <QImage>

namespace vx::player {
namespace {

namespace mt = platform::media::test;
using platform::media::DurationElement;
using platform::media::ImageElement;
using platform::media::SerialElement;

struct SerialFixture : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    std::unique_ptr<OSMFPlayer> player = std::make_unique<OSMFPlayer>();
    platform::media::RecordingSink* sink = new platform::media::RecordingSink(*player->mediaPlayer(), {2, 2});
    QList<platform::media::MediaElement*> shown;

    void SetUp() override
    {
        player->mediaPlayer()->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
        player->addEventListener(QString::fromLatin1(MediaFrameworkEvents::CURRENT_CHILD_CHANGE), nullptr,
                                 [this](platform::ui::Event&) { shown << player->currenMediaElementInSerialElement(); });
    }
    SerialElement* serial() const { return qobject_cast<SerialElement*>(player->mediaElement()); }
};

// Each entry `loops` times; a picture with a delay is a timed picture; none for loops 0.
TEST_F(SerialFixture, BuildsTheListFromItsEntries)
{
    player->setSerialElement({{QStringLiteral("IMAGE"), 2, QStringLiteral("http://127.0.0.1:1/a.png"), 5},
                              {QStringLiteral("VIDEO"), 0, QStringLiteral("http://127.0.0.1:1/b.mp4"), 0},
                              {QStringLiteral("IMAGE"), 1, QStringLiteral("http://127.0.0.1:1/c.jpg"), 0}});
    ASSERT_TRUE(serial());
    const auto& children = serial()->children();
    ASSERT_EQ(children.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        auto* timed = qobject_cast<DurationElement*>(children[size_t(i)].get());
        ASSERT_TRUE(timed);
        EXPECT_EQ(timed->seconds(), 5);
        auto* image = qobject_cast<ImageElement*>(timed->child());
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->smoothing());
    }
    EXPECT_TRUE(qobject_cast<ImageElement*>(children[2].get())) << "no delay: the picture alone";
    EXPECT_TRUE(player->targetUrl().isEmpty());
}

// A picture shown for its time, then a clip played to its end: the player
// reports each change of entry, and a picture that fails is passed over.
TEST_F(SerialFixture, PlaysItsEntriesOneAfterAnother)
{
    const QString clip = mt::makeClip("serial.mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"});
    ASSERT_FALSE(clip.isEmpty());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(mt::clipDirectory() + "/advert.png"));
    mt::FileServer server(mt::clipDirectory());

    player->setSerialElement({{QStringLiteral("IMAGE"), 1, server.url("missing.png").toString(), 3},
                              {QStringLiteral("IMAGE"), 1, server.url("advert.png").toString(), 3},
                              {QStringLiteral("VIDEO"), 1, server.url("serial.mp4").toString(), 0}});
    ASSERT_TRUE(serial());
    const auto& children = serial()->children();
    ASSERT_TRUE(vx::test::spinUntil([&] { return shown.size() >= 2 && !sink->frames.isEmpty(); }, nullptr));
    EXPECT_EQ(shown.mid(0, 2), (QList<platform::media::MediaElement*>{children[0].get(), children[1].get()}));
    EXPECT_EQ(sink->frames.back().size, QSize(64, 48));
    EXPECT_TRUE(mt::near(sink->frames.back().probe, qRgb(255, 0, 0)));

    auto* advert = qobject_cast<ImageElement*>(qobject_cast<DurationElement*>(children[1].get())->child());
    ASSERT_TRUE(advert);
    EXPECT_FALSE(advert->picture().isNull());
    clock.advance(2999);
    EXPECT_EQ(shown.size(), 2) << "the picture stays its three seconds";
    clock.advance(1);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(player->currenMediaElementInSerialElement(), children[2].get());
    EXPECT_TRUE(advert->picture().isNull()) << "a picture passed by is not kept";
    ASSERT_TRUE(mt::playUntil(clock, *player->mediaPlayer(), [&] { return sink->frames.back().size == QSize(mt::kWidth, mt::kHeight); }));
}

// A small file that describes a huge picture is read no larger than a 4K
// screen, keeping its shape.
TEST_F(SerialFixture, AHugePictureIsReadAtABoundedSize)
{
    QImage picture(8000, 6000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(mt::clipDirectory() + "/huge.png"));
    picture = QImage();
    mt::FileServer server(mt::clipDirectory());

    player->setSerialElement({{QStringLiteral("IMAGE"), 1, server.url("huge.png").toString(), 3}});
    ASSERT_TRUE(vx::test::spinUntil([&] { return !sink->frames.isEmpty(); }, nullptr));
    const QSize shown = sink->frames.back().size;
    EXPECT_LE(qint64(shown.width()) * shown.height(), platform::ui::ImageLoader::MAX_PIXELS);
    EXPECT_NEAR(double(shown.width()) / shown.height(), 8000.0 / 6000.0, 0.01);
    EXPECT_TRUE(mt::near(sink->frames.back().probe, qRgb(0, 0, 255)));
}

} // namespace
} // namespace vx::player
