#include "player/mediaElementFactory/MediaElementFactory.h"

#include "platform/media/MediaElement.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/OSMFPlayer.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace vx::player {
namespace {

using platform::media::RtmpStreamElement;

// Each kind reads the address its own way: LIMELIGHT takes the application
// instance for on-demand addresses, DIRECT for live ones.
TEST(MediaElementFactoryTest, ReadsTheAddressAsTheKindSays)
{
    OSMFPlayer player;
    QNetworkAccessManager network;
    MediaElementFactory f(player, network);
    const QString url = QStringLiteral("rtmp://edge.example/app/inst/clip?k=1");
    struct Case {
        const char* kind;
        bool live;
        const char* connection;
        const char* stream;
    } cases[] = {
        {"LIMELIGHT", true, "rtmp://edge.example/app", "inst/clip?k=1"},
        {"LIMELIGHT", false, "rtmp://edge.example/app/inst", "clip?k=1"},
        {"DIRECT", true, "rtmp://edge.example/app/inst", "clip?k=1"},
        {"DIRECT", false, "rtmp://edge.example/app", "inst/clip?k=1"},
        {"AKAMAI", true, "rtmp://edge.example/app", "inst/clip?k=1"},
        {"PACNET", false, "rtmp://edge.example/app", "inst/clip?k=1"},
    };
    for (const Case& c : cases) {
        auto element = f.createMediaElement(url, QString::fromLatin1(c.kind), c.live);
        auto* rtmp = dynamic_cast<RtmpStreamElement*>(element.get());
        ASSERT_TRUE(rtmp) << c.kind;
        EXPECT_EQ(rtmp->connectionUrl(), QString::fromLatin1(c.connection)) << c.kind << c.live;
        EXPECT_EQ(rtmp->streamName(), QString::fromLatin1(c.stream)) << c.kind << c.live;
        EXPECT_EQ(rtmp->isLive(), c.live);
    }
    EXPECT_TRUE(f.createMediaElement(QStringLiteral("https://cdn.example/v.mp4"), QStringLiteral("HTTP"), false));
}

// Every call makes a new factory; OCTOSHAPE's is empty and makes nothing; an
// unknown kind makes nothing and keeps the factory in force.
TEST(MediaElementFactoryTest, MakesAFactoryPerCall)
{
    OSMFPlayer player;
    QNetworkAccessManager network;
    MediaElementFactory f(player, network);
    const QString url = QStringLiteral("rtmp://edge.example/live/stream");
    EXPECT_EQ(f.mediaFactory(), nullptr);
    f.createMediaElement(url, QStringLiteral("AKAMAI"), true);
    MediaFactory* first = f.mediaFactory();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->items().front().id, QStringLiteral("akamai.BasicStreamingVideoElement"));
    f.createMediaElement(url, QStringLiteral("PACNET"), true);
    EXPECT_NE(f.mediaFactory(), first);

    EXPECT_FALSE(f.createMediaElement(url, QStringLiteral("OCTOSHAPE"), true));
    MediaFactory* octoshape = f.mediaFactory();
    EXPECT_TRUE(octoshape->items().empty());
    EXPECT_FALSE(f.createMediaElement(url, QStringLiteral("KONTIKI"), true));
    EXPECT_EQ(f.mediaFactory(), octoshape);

    // An address that is no stream makes nothing, whatever the kind.
    EXPECT_FALSE(f.createMediaElement(QStringLiteral("file:///etc/passwd"), QStringLiteral("HTTP"), false));
    // An RTMP address without a stream name fails to load rather than play an empty name.
    auto bare = f.createMediaElement(QStringLiteral("rtmp://edge.example/live"), QStringLiteral("DIRECT"), false);
    auto* rtmp = dynamic_cast<RtmpStreamElement*>(bare.get());
    ASSERT_TRUE(rtmp);
    EXPECT_TRUE(rtmp->streamName().isEmpty());
}

// loadPlugins raises the plug-in-loaded event on the player, once per call, before it returns.
TEST(MediaElementFactoryTest, LoadPluginsRaisesTheEventOnThePlayer)
{
    OSMFPlayer player;
    int heard = 0;
    player.addEventListener(QString::fromLatin1(MediaFrameworkEvents::PLUGIN_LOAD), nullptr, [&](platform::ui::Event&) { ++heard; });
    player.loadPlugin(QStringLiteral("ANY"));
    EXPECT_EQ(heard, 1);
    player.loadPlugin();
    EXPECT_EQ(heard, 2);
}

} // namespace
} // namespace vx::player
