#include "player/basicStreaming/BasicStreaming.h"

#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/TimeChangeEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::player {
namespace {

using platform::rtmp::test::ScriptedServer;

// Which addresses each network takes as live, and how parameters are added.
TEST(BasicStreamingTest, LiveAddressesAndParameters)
{
    struct Case {
        const BasicStreamingNetwork& network;
        const char* url;
        bool live;
    } cases[] = {
        {BasicStreamingNetwork::akamai(), "rtmp://edge.example/LiVe/s", true},
        {BasicStreamingNetwork::akamai(), "rtmp://edge.example/ondemand/s", false},
        {BasicStreamingNetwork::akamai(), "rtmp://edge.example", false},
        {BasicStreamingNetwork::pacnet(), "rtmp://cp1.fml.edge.example/ondemand/s", true},
        {BasicStreamingNetwork::pacnet(), "rtmp://edge.example/live/s", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.network.isLive(QUrl(QString::fromLatin1(c.url))), c.live) << c.url;
    EXPECT_EQ(BasicStreamingNetStream::appendParams(QStringLiteral("s?a=1"), QStringLiteral("k=2")), QStringLiteral("s?a=1&k=2"));
    EXPECT_EQ(BasicStreamingNetStream::appendParams(QStringLiteral("s"), QStringLiteral("k=2")), QStringLiteral("s?k=2"));
    EXPECT_EQ(BasicStreamingNetStream::appendParams(QStringLiteral("s"), QString()), QStringLiteral("s"));
    EXPECT_THROW(BasicStreamingNetStream(nullptr, QString(), BasicStreamingNetwork::akamai()), std::invalid_argument);
}

struct Edge {
    platform::runtime::VirtualClock clock;
    platform::runtime::ScopedScheduler scoped{clock};
    ScriptedServer server;
    std::unique_ptr<OSMFPlayer> player = std::make_unique<OSMFPlayer>();
    QStringList errors;
    int reconnecting = 0;

    Edge()
    {
        player->addEventListener(QString::fromLatin1(MediaFrameworkEvents::MEDIA_ERROR), nullptr,
                                 [this](platform::ui::Event& e) { errors << e.dataAs<QString>(); });
        player->addEventListener(QString::fromLatin1(VideoEvents::RECONNECTING), nullptr, [this](platform::ui::Event&) { ++reconnecting; });
    }
    bool start(const QString& app, const QString& stream)
    {
        if (server.listen() == 0)
            return false;
        player->setIsLive(true);
        player->setCdnType(QStringLiteral("AKAMAI"));
        player->setTargetUrl(server.url(app) + QLatin1Char('/') + stream);
        return vx::test::spinUntil([&] { return server.peer() && server.peer()->find(QStringLiteral("play")) && stream_(); }, &clock);
    }
    BasicStreamingNetStream* stream_() const { return qobject_cast<BasicStreamingNetStream*>(player->netStream()); }
    int subscriptions() const
    {
        int n = 0;
        for (const auto& h : server.peer()->heard)
            n += h.command.name == QLatin1String("FCSubscribe");
        return n;
    }
    QString lastSubscribed() const
    {
        QString name;
        for (const auto& h : server.peer()->heard)
            if (h.command.name == QLatin1String("FCSubscribe"))
                name = h.command.args.value(0).toString();
        return name;
    }
};

// A live stream plays live only; an unpublish notice subscribes at once and
// then every 15 s (without the name's query) until the edge answers that it
// started.
TEST(BasicStreamingTest, ResubscribesAnUnpublishedLiveStreamUntilTheEdgeStartsIt)
{
    Edge e;
    ASSERT_TRUE(e.start(QStringLiteral("live"), QStringLiteral("stream1?tok=1")));
    auto* peer = e.server.peer();
    const auto* play = peer->find(QStringLiteral("play"));
    EXPECT_EQ(play->command.args.value(0).toString(), QStringLiteral("stream1?tok=1"));
    EXPECT_EQ(play->command.args.value(1).toDouble(), -1000);
    EXPECT_EQ(e.subscriptions(), 0);
    EXPECT_TRUE(e.stream_()->waitingForStart());

    peer->sendStatus(play->streamId, QStringLiteral("status"), QStringLiteral("NetStream.Play.UnpublishNotify"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return e.subscriptions() == 1; }, &e.clock));
    EXPECT_EQ(e.lastSubscribed(), QStringLiteral("stream1"));
    EXPECT_TRUE(e.stream_()->retrying());
    e.clock.advance(15'000);
    ASSERT_TRUE(vx::test::spinUntil([&] { return e.subscriptions() == 2; }, &e.clock));

    peer->call(QStringLiteral("onFCSubscribe"), 0, {platform::rtmp::statusInfo(QStringLiteral("status"), QStringLiteral("NetStream.Play.Start"))});
    ASSERT_TRUE(vx::test::spinUntil([&] { return !e.stream_()->retrying(); }, &e.clock));
    EXPECT_FALSE(e.stream_()->waitingForStart());
    e.clock.advance(2'000'000);
    EXPECT_TRUE(e.errors.isEmpty());

    // The stream's time reaches the player's listeners in milliseconds.
    QList<TimeChangeObject> times;
    e.player->addEventListener(QString::fromLatin1(TimeChangeEvent::TIME_CHANGE), nullptr,
                               [&](platform::ui::Event& ev) { times << static_cast<TimeChangeEvent&>(ev).data; });
    peer->sendData(play->streamId, QStringLiteral("onTimeChange"),
                   {platform::rtmp::object({{QStringLiteral("timeStatus"), 12.5}, {QStringLiteral("name"), QStringLiteral("stream1")}})});
    ASSERT_TRUE(vx::test::spinUntil([&] { return !times.isEmpty(); }, &e.clock));
    EXPECT_EQ(times.first().timeStatus, 12500);
    EXPECT_EQ(times.first().name, QStringLiteral("stream1"));
}

// A live stream that the edge never starts fails after the master time-out
// with "Live stream timed out.", which the player answers by reconnecting.
TEST(BasicStreamingTest, ALiveStreamThatNeverStartsTimesOut)
{
    Edge e;
    ASSERT_TRUE(e.start(QStringLiteral("live"), QStringLiteral("never")));
    e.clock.advance(1'199'999);
    EXPECT_TRUE(e.errors.isEmpty());
    e.clock.advance(1);
    ASSERT_EQ(e.errors, QStringList{QStringLiteral("Live stream timed out.")});
    EXPECT_EQ(e.reconnecting, 1);
}

// Not-found with retrying off fails at once; an on-demand address has no
// subscription at all.
TEST(BasicStreamingTest, RetryingOffOrOnDemand)
{
    {
        Edge e;
        ASSERT_TRUE(e.start(QStringLiteral("live"), QStringLiteral("gone")));
        e.stream_()->retryLiveStreamsIfUnavailable = false;
        e.server.peer()->call(QStringLiteral("onFCSubscribe"), 0,
                              {platform::rtmp::statusInfo(QStringLiteral("error"), QStringLiteral("NetStream.Play.StreamNotFound"))});
        ASSERT_TRUE(vx::test::spinUntil([&] { return !e.errors.isEmpty(); }, &e.clock));
        EXPECT_EQ(e.errors.first(), QStringLiteral("Live stream timed out."));
        EXPECT_EQ(e.subscriptions(), 0);
    }
    {
        Edge e;
        ASSERT_TRUE(e.start(QStringLiteral("ondemand"), QStringLiteral("clip")));
        EXPECT_FALSE(e.stream_()->isLive());
        EXPECT_FALSE(e.stream_()->waitingForStart());
    }
}

} // namespace
} // namespace vx::player
