#include "player/basicStreaming/BasicStreaming.h"

#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/TimeChangeEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"
#include "testsupport/ClosedPort.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QNetworkAccessManager>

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
    vx::test::ScopedVirtualClock clock;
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

// The plug-in's record sets the time-out, retrying and the retry interval;
// a missing key, a time-out or interval of 0 or below or not a number, and a
// "retry-live" that is not the Boolean true leave or switch as the plug-in says.
TEST(BasicStreamingTest, ReadsThePluginsSettings)
{
    using namespace BasicStreamingMetadata;
    struct Case {
        const char* name;
        std::optional<QVariantMap> record;
        bool retrying;
        double intervalSeconds;
        double timeoutSeconds;
    } cases[] = {
        {"no record", std::nullopt, true, 15, 1200},
        {"empty record", QVariantMap{}, true, 15, 1200},
        {"retry-live true", QVariantMap{{KEY_RETRY_LIVE, true}}, true, 15, 1200},
        {"retry-live false", QVariantMap{{KEY_RETRY_LIVE, false}}, false, 15, 1200},
        {"retry-live as text", QVariantMap{{KEY_RETRY_LIVE, QStringLiteral("true")}}, false, 15, 1200},
        {"live-timeout 30", QVariantMap{{KEY_LIVE_TIMEOUT, 30}}, true, 15, 30},
        {"live-timeout 0", QVariantMap{{KEY_LIVE_TIMEOUT, 0}}, true, 15, 1200},
        {"live-timeout not a number", QVariantMap{{KEY_LIVE_TIMEOUT, QStringLiteral("soon")}}, true, 15, 1200},
        {"retry-interval 5", QVariantMap{{KEY_RETRY_INTERVAL, 5}}, true, 5, 1200},
        {"retry-interval -1", QVariantMap{{KEY_RETRY_INTERVAL, -1}}, true, 15, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BasicStreamingNetConnection connection(BasicStreamingNetwork::akamai());
        BasicStreamingNetStream stream(&connection, QStringLiteral("rtmp://edge.example/live/s"), BasicStreamingNetwork::akamai(),
                                       c.record);
        EXPECT_EQ(stream.retryLiveStreamsIfUnavailable, c.retrying);
        EXPECT_EQ(stream.liveRetryInterval(), c.intervalSeconds);
        EXPECT_EQ(stream.liveStreamMasterTimeout(), c.timeoutSeconds);
        EXPECT_TRUE(stream.authParams.isEmpty());
    }
}

// The address's record gives the stream and connection their authentication
// parameters; a connection address that already has "auth" keeps it.
TEST(BasicStreamingTest, AuthenticatesFromTheAddresssRecord)
{
    using namespace BasicStreamingMetadata;
    vx::test::ClosedPort closed;
    ASSERT_TRUE(closed.isValid());
    const QVariantMap record{{KEY_CONNECT_AUTH_PARAMS, QStringLiteral("auth=c1")}, {KEY_STREAM_AUTH_PARAMS, QStringLiteral("auth=s1")}};
    const QString base = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closed.port());
    struct Case {
        QString url;
        QString connected;
    } cases[] = {
        {base, base + QStringLiteral("?auth=c1")},
        {base + QStringLiteral("?x=1"), base + QStringLiteral("?x=1&auth=c1")},
        {base + QStringLiteral("?auth=given"), base + QStringLiteral("?auth=given")},
    };
    for (const Case& c : cases) {
        BasicStreamingNetConnection connection(BasicStreamingNetwork::akamai(), record);
        EXPECT_EQ(connection.authParams, QStringLiteral("auth=c1"));
        connection.connect(c.url);
        EXPECT_EQ(connection.uri(), c.connected);
        EXPECT_TRUE(connection.isLive());
        connection.close();
    }
    BasicStreamingNetConnection connection(BasicStreamingNetwork::akamai());
    BasicStreamingNetStream stream(&connection, base + QStringLiteral("/s"), BasicStreamingNetwork::akamai(), std::nullopt, record);
    EXPECT_EQ(stream.authParams, QStringLiteral("auth=s1"));
}

// Addresses on one server that differ only in "auth", "aifp" or "slist" get
// keys of their own, so they never share a connection; other parameters and
// the stream name do not matter.
TEST(BasicStreamingTest, ConnectionKeysKeepAuthenticatedAddressesApart)
{
    auto key = [](const char* url) { return BasicStreamingNetConnection::connectionKey(QUrl(QString::fromLatin1(url))); };
    const QString plain = key("rtmp://edge.example/live/s");
    EXPECT_EQ(key("rtmp://edge.example/live/other?x=1"), plain);
    for (const char* differing : {"rtmp://edge.example/live/s?auth=1", "rtmp://edge.example/live/s?aifp=2",
                                  "rtmp://edge.example/live/s?slist=3", "rtmp://edge.example/ondemand/s",
                                  "rtmp://edge2.example/live/s"})
        EXPECT_NE(key(differing), plain) << differing;
    EXPECT_NE(key("rtmp://edge.example/live/s?auth=1"), key("rtmp://edge.example/live/s?auth=2"));
}

// The plug-in offers a video and then an audio kind, both for RTMP
// addresses only, and keeps the record under its own namespace of the
// resource it was loaded with.
TEST(BasicStreamingTest, DescribesThePluginToAMediaFactory)
{
    QNetworkAccessManager access;
    for (const BasicStreamingNetwork* network : {&BasicStreamingNetwork::akamai(), &BasicStreamingNetwork::pacnet()}) {
        SCOPED_TRACE(qPrintable(network->name));
        BasicStreamingPluginInfo plugin(*network, access);
        ASSERT_EQ(plugin.items().size(), 2u);
        EXPECT_TRUE(plugin.items()[0].id.endsWith(QLatin1String("BasicStreamingVideoElement")));
        EXPECT_TRUE(plugin.items()[1].id.endsWith(QLatin1String("BasicStreamingAudioElement")));
        for (const MediaFactoryItem& item : plugin.items()) {
            EXPECT_TRUE(item.canHandleResource(URLResource{QStringLiteral("rtmp://edge.example/live/s")}));
            EXPECT_FALSE(item.canHandleResource(URLResource{QStringLiteral("https://edge.example/clip.mp4")}));
        }
        URLResource loadedWith;
        loadedWith.metadata.insert(QStringLiteral("http://elsewhere.example/1.0"), {{QStringLiteral("retry-live"), false}});
        plugin.initializePlugin(loadedWith);
        EXPECT_FALSE(plugin.pluginMetadata());
        loadedWith.metadata.insert(network->metadataNamespace, {{QStringLiteral("retry-live"), false}});
        plugin.initializePlugin(loadedWith);
        ASSERT_TRUE(plugin.pluginMetadata());
        EXPECT_EQ(plugin.pluginMetadata()->value(QStringLiteral("retry-live")), QVariant(false));
        EXPECT_TRUE(network->metadataNamespace.endsWith(QLatin1String("/basicstreamingplugin/1.0")));
    }
}

} // namespace
} // namespace vx::player
