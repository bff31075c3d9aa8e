// The player on real streams: a live stream from nginx, and cue points
// from the scripted server, timed on the virtual clock.
#include "player/OSMFPlayer.h"

#include "platform/media/MediaTestSupport.h"
#include "platform/rtmp/NetStream.h"
#include "platform/rtmp/testsupport/NginxPeer.h"
#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::player {
namespace {

namespace mt = platform::media::test;
using platform::media::MediaPlayer;
using platform::media::RecordingSink;

struct Watched {
    platform::runtime::VirtualClock clock;
    platform::runtime::ScopedScheduler scoped{clock};
    std::unique_ptr<OSMFPlayer> player = std::make_unique<OSMFPlayer>();
    RecordingSink* sink = new RecordingSink(*player->mediaPlayer(), {mt::kProbeX, mt::kProbeY});
    QStringList events;
    QList<std::pair<CuePoint, double>> reached; // with the media clock's time

    Watched()
    {
        player->mediaPlayer()->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
        for (const char* t : {VideoEvents::STREAM_CREATED, VideoEvents::MEDIA_PLAYER_READY, VideoEvents::RECONNECTING,
                              VideoEvents::TIMELINE_METADATA_READY, VideoEvents::UNRECOVERABLE_ERROR}) {
            const QString type = QString::fromLatin1(t);
            player->addEventListener(type, nullptr, [this, type](platform::ui::Event&) { events << type.section(QLatin1Char('_'), 0, 0); });
        }
        player->addEventListener(QString::fromLatin1(MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE), nullptr,
                                 [this](platform::ui::Event& e) { events << e.dataAs<QString>(); });
        player->addEventListener(QString::fromLatin1(MediaFrameworkEvents::MARKER_TIME_REACHED), nullptr, [this](platform::ui::Event& e) {
            reached.append({e.dataAs<CuePoint>(), player->currentTime()});
        });
    }
    MediaPlayer& media() { return *player->mediaPlayer(); }
    bool play(const std::function<bool()>& until)
    {
        if (!vx::test::spinUntil([&] { return media().state() != platform::media::MediaPlayerState::Uninitialized || until(); }, &clock))
            return false;
        return mt::playUntil(clock, media(), until);
    }
    // The events from `from` on, without repeats in a row.
    QStringList sequence(qsizetype from = 0) const
    {
        QStringList out;
        for (qsizetype i = from; i < events.size(); ++i)
            if (out.isEmpty() || out.back() != events[i])
                out << events[i];
        return out;
    }
};

// A live stream plays through the player: the test pattern's pictures at
// their size and colour, the player's events in order; a subscriber that
// nginx drops is reconnected after 3000 ms of the clock and plays again.
TEST(OSMFPlayerStreamsTest, PlaysALiveStreamAndRecoversADroppedSubscriber)
{
    platform::rtmp::test::NginxPeer nginx;
    if (!nginx.start() || !nginx.startPublisher())
        GTEST_SKIP() << qPrintable(nginx.error());
    Watched w;
    w.player->loadPlugin();
    w.player->setIsLive(true);
    w.player->setCdnType(QStringLiteral("LIMELIGHT"));
    w.player->setTargetUrl(nginx.url(QStringLiteral("live")) + QStringLiteral("/test"));
    EXPECT_TRUE(w.events.isEmpty()) << qPrintable(w.events.join(u' '));
    ASSERT_TRUE(w.play([&] { return w.sink->frames.size() >= 10; }));
    const auto& f = w.sink->frames.back();
    EXPECT_EQ(f.size, QSize(mt::kWidth, mt::kHeight));
    const QImage reference(mt::referencePicture());
    EXPECT_TRUE(mt::near(f.probe, reference.pixel(mt::kProbeX, mt::kProbeY)));
    EXPECT_TRUE(w.player->netStream());
    EXPECT_TRUE(w.player->netConnection());
    const QStringList started = w.sequence();
    ASSERT_GE(started.size(), 4) << qPrintable(started.join(u' '));
    EXPECT_EQ(started.indexOf(QStringLiteral("streamCreated")), started.indexOf(QStringLiteral("loading")) + 1)
        << qPrintable(started.join(u' '));
    EXPECT_LT(started.indexOf(QStringLiteral("mediaPlayerReady")), started.indexOf(QStringLiteral("playing")));
    EXPECT_EQ(started.last(), QStringLiteral("streamCreated")); // again on playing
    EXPECT_EQ(started.at(started.size() - 2), QStringLiteral("playing"));

    // Pausing a live stream is undone at once.
    w.player->pause();
    EXPECT_NE(w.player->state(), QStringLiteral("paused"));

    const qsizetype before = w.events.size();
    ASSERT_TRUE(nginx.dropSubscribers(QStringLiteral("test")));
    ASSERT_TRUE(vx::test::spinUntil([&] { return w.events.mid(before).contains(QStringLiteral("reconnecting")); }, &w.clock));
    EXPECT_TRUE(w.player->buffering());
    w.clock.advance(OSMFPlayer::RECONNECTION_TIMER);
    EXPECT_EQ(w.player->reconnectAttempt(), 1);
    const qsizetype frames = w.sink->frames.size();
    ASSERT_TRUE(w.play([&] { return w.sink->frames.size() >= frames + 10; }));
    EXPECT_EQ(w.player->reconnectAttempt(), 0); // playing again
    EXPECT_EQ(w.sink->frames.back().size, QSize(mt::kWidth, mt::kHeight));

    // A killed player drops its stream and schedules nothing.
    w.player->killStream(nullptr, true);
    EXPECT_FALSE(w.player->netStream());
    EXPECT_FALSE(w.player->reconnectScheduled());
}

// Cue points a live stream carries reach the application when the media
// clock reaches them, each once, however often the server sends it.
TEST(OSMFPlayerStreamsTest, CuePointsOfALiveStreamReachTheApplicationOnTheMediaClock)
{
    const QString clip = mt::makeClip("cues.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(clip.isEmpty());
    const QList<platform::media::FlvTag> tags = mt::readFlvTags(clip);
    ASSERT_FALSE(tags.isEmpty());
    platform::rtmp::test::ScriptedServer server;
    ASSERT_NE(server.listen(), 0);
    Watched w;
    w.player->setIsLive(true);
    w.player->setCdnType(QStringLiteral("LIMELIGHT"));
    w.player->setTargetUrl(server.url(QStringLiteral("live")) + QStringLiteral("/feed"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return server.peer() && server.peer()->find(QStringLiteral("play")); }, &w.clock));
    auto* peer = server.peer();
    const quint32 stream = peer->find(QStringLiteral("play"))->streamId;
    const auto cue = [](const char* name, double time) {
        return platform::rtmp::object({{QStringLiteral("name"), QString::fromLatin1(name)}, {QStringLiteral("time"), time},
                                       {QStringLiteral("type"), QStringLiteral("event")}});
    };
    for (const auto& t : tags) {
        if (t.type == platform::media::FlvTag::Script)
            continue;
        peer->sendMedia(stream, t.type, t.timestamp, t.payload);
        if (t.timestamp == 0 && t.type == platform::media::FlvTag::Video) {
            peer->sendData(stream, QStringLiteral("onCuePoint"), {cue("slide2", 0.8)}, 800);
            peer->sendData(stream, QStringLiteral("onCuePoint"), {cue("slide3", 1.2)}, 1200);
            peer->sendData(stream, QStringLiteral("onCuePoint"), {cue("slide2", 0.8)}, 800); // sent again
        }
    }
    ASSERT_TRUE(w.play([&] { return w.player->currentTime() >= 1.5; }));
    ASSERT_EQ(w.reached.size(), 2);
    EXPECT_EQ(w.reached[0].first.name, QStringLiteral("slide2"));
    EXPECT_NEAR(w.reached[0].second, 0.8, 0.1);
    EXPECT_EQ(w.reached[1].first.name, QStringLiteral("slide3"));
    EXPECT_NEAR(w.reached[1].second, 1.2, 0.1);
    EXPECT_EQ(w.events.count(QStringLiteral("TIMELINE")), 1);
    EXPECT_EQ(w.player->cuePoints().size(), 2);
}

} // namespace
} // namespace vx::player
