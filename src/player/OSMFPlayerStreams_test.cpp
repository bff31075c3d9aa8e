// The player on real streams: a live stream from nginx, and cue points
// from the scripted server, timed on the virtual clock.
#include "player/OSMFPlayer.h"

#include "platform/media/MediaTestSupport.h"
#include "platform/rtmp/NetStream.h"
#include "platform/rtmp/testsupport/NginxPeer.h"
#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vx::player {
namespace {

namespace mt = platform::media::test;
using platform::media::MediaPlayer;
using platform::media::RecordingSink;

struct Watched {
    vx::test::ScopedVirtualClock clock;
    std::unique_ptr<OSMFPlayer> player = std::make_unique<OSMFPlayer>();
    RecordingSink* sink = new RecordingSink(*player->mediaPlayer(), {mt::kProbeX, mt::kProbeY});
    QStringList events;
    QList<std::pair<CuePoint, double>> reached; // with the media clock's time
    // What the report and the user's alert are made of: media errors, net
    // statuses ("level code") and the alert once the attempts are spent.
    QStringList errors, statuses;
    int alerts = 0;
    QList<bool> bufferingChanges; // what the view's "Buffering" indicator follows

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
        player->addEventListener(QString::fromLatin1(MediaFrameworkEvents::MEDIA_ERROR), nullptr,
                                 [this](platform::ui::Event& e) { errors << e.dataAs<QString>(); });
        player->addEventListener(QString::fromLatin1(MediaFrameworkEvents::NET_STATUS), nullptr, [this](platform::ui::Event& e) {
            const auto status = e.dataAs<platform::rtmp::NetStatusEvent>();
            statuses << status.level() + u' ' + status.code();
        });
        player->addEventListener(QString::fromLatin1(MediaFrameworkEvents::BUFFERING_CHANGE), nullptr,
                                 [this](platform::ui::Event& e) { bufferingChanges << e.dataAs<bool>(); });
        player->addEventListener(QString::fromLatin1(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS), nullptr,
                                 [this](platform::ui::Event&) { ++alerts; });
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

const QStringList kAvcAac{"-c:v", "libx264", "-g", "25", "-c:a", "aac"};

// An address is cut halfway while it plays: a file, or an HLS segment. The
// player raises reconnecting at once and, once what came before the cut has
// played, shows buffering rather than a still picture;
// nothing is asked before the reconnection tick, which asks again from the
// byte where the cut was; playback goes on to the end, and playing again
// counts the attempts from 0, and nothing says it still buffers.
TEST(OSMFPlayerStreamsTest, ResumesACutAddressOnTheReconnectionTick)
{
    const struct {
        const char* name;
        const char* address;
        const char* cut;
    } cases[] = {
        {"MP4", "clip.mp4", "clip.mp4"},
        {"HLS", "clip.m3u8", "clip1.ts"}, // the second segment: the first plays meanwhile
    };
    ASSERT_FALSE(mt::makeClip("clip.mp4", kAvcAac + QStringList{"-movflags", "+faststart"}).isEmpty());
    ASSERT_FALSE(
        mt::makeClip("clip.m3u8", kAvcAac + QStringList{"-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod"}).isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mt::FileServer server(mt::clipDirectory());
        const qint64 cutAt = QFile(QDir(mt::clipDirectory()).filePath(c.cut)).size() / 2;
        server.cutName = c.cut;
        server.cutAt = cutAt;
        server.cuts = 1;
        server.cutsHeld = true;
        Watched w;
        bool completed = false;
        QObject::connect(&w.media(), &MediaPlayer::complete, [&] { completed = true; });
        const auto pending = [&] { return w.player->reconnectScheduled(); };
        w.player->setCdnType(QStringLiteral("HTTP"));
        w.player->setTargetUrl(server.url(c.address).toString());
        ASSERT_TRUE(w.play([&] { return w.player->currentTime() >= 0.3 && server.askedFor(c.cut).size() == 1; }));
        EXPECT_FALSE(w.events.contains(QStringLiteral("reconnecting")));
        server.dropCuts();
        ASSERT_TRUE(vx::test::spinUntil([&] { return w.events.contains(QStringLiteral("reconnecting")); }));
        EXPECT_TRUE(w.player->buffering());
        const qint64 brokeAt = w.clock.currentTimeMs();
        ASSERT_TRUE(mt::playUntil(
            w.clock, w.media(), [&] { return w.clock.currentTimeMs() >= brokeAt + OSMFPlayer::RECONNECTION_TIMER - 100; },
            30'000, pending));
        // Unless Qt's network layer sent the cut request again by itself and
        // the whole answer came back meanwhile, the picture waits.
        if (server.askedFor(c.cut).size() == 1) {
            EXPECT_EQ(w.media().state(), platform::media::MediaPlayerState::Buffering);
            EXPECT_TRUE(w.player->buffering());
        }
        EXPECT_EQ(w.player->reconnectAttempt(), 0);

        // Qt's network layer may send the cut request once more itself, whole
        // and unseen by the player: what the player asks is a range from the cut.
        const qsizetype asked = server.askedFor(c.cut).size();
        ASSERT_TRUE(mt::playUntil(w.clock, w.media(), [&] { return completed; }, 30'000, pending));
        const QList<qint64> after = server.askedFor(c.cut).mid(asked);
        EXPECT_TRUE(after.contains(cutAt));
        for (qint64 from : after)
            EXPECT_TRUE(from == 0 || from == cutAt) << from;
        EXPECT_EQ(w.events.count(QStringLiteral("reconnecting")), 1);
        EXPECT_EQ(w.player->reconnectAttempt(), 0);
        EXPECT_TRUE(w.errors.isEmpty()) << qPrintable(w.errors.join(u' '));
        // The picture plays again: nothing says it is still buffering.
        EXPECT_FALSE(w.player->buffering());
        ASSERT_FALSE(w.bufferingChanges.isEmpty());
        EXPECT_FALSE(w.bufferingChanges.last());
        ASSERT_GE(w.sink->frames.size(), 45);
        EXPECT_GE(w.sink->frames.back().ptsMs, 1900);
    }
}

// A server that goes away for good with a cut while playing: every attempt on its tick
// is refused, and once the attempts are spent the player gives up as for a
// dropped stream: the unrecoverable error, the media error and the failed
// status that the report takes, and the user's alert; after it the address
// is tried only at the slower pace.
TEST(OSMFPlayerStreamsTest, AnAddressGoneForGoodFailsOnceTheAttemptsAreSpent)
{
    ASSERT_FALSE(mt::makeClip("clip.mp4", kAvcAac + QStringList{"-movflags", "+faststart"}).isEmpty());
    mt::FileServer server(mt::clipDirectory());
    server.cutName = QStringLiteral("clip.mp4");
    server.cutAt = QFile(QDir(mt::clipDirectory()).filePath(server.cutName)).size() / 2;
    server.cuts = 1;
    server.cutsHeld = true;
    Watched w;
    w.player->setCdnType(QStringLiteral("HTTP"));
    w.player->setTargetUrl(server.url(QStringLiteral("clip.mp4")).toString());
    ASSERT_TRUE(w.play([&] { return w.player->currentTime() >= 0.3; }));
    server.gone = true;
    server.dropCuts();
    ASSERT_TRUE(vx::test::spinUntil([&] { return w.events.contains(QStringLiteral("reconnecting")); }));
    // Pictures decoded late from what came before the cut may still play,
    // and playing counts the attempts from 0 again: the ticks go on until
    // the attempts are spent.
    const auto spent = [&] { return w.events.contains(QStringLiteral("unrecoverableError")); };
    int most = 0;
    for (int ticks = 1; !spent(); ++ticks) {
        ASSERT_LT(ticks, 4 * OSMFPlayer::MAX_RECONNECTION_ATTEMPTS);
        ASSERT_TRUE(w.errors.isEmpty()) << qPrintable(w.errors.join(u' '));
        const qsizetype before = w.events.count(QStringLiteral("reconnecting"));
        w.clock.advance(OSMFPlayer::RECONNECTION_TIMER);
        most = std::max(most, w.player->reconnectAttempt());
        ASSERT_TRUE(vx::test::spinUntil([&] { return spent() || w.events.count(QStringLiteral("reconnecting")) > before; }));
    }
    EXPECT_EQ(most, OSMFPlayer::MAX_RECONNECTION_ATTEMPTS);
    EXPECT_EQ(w.events.count(QStringLiteral("unrecoverableError")), 1);
    EXPECT_EQ(w.media().state(), platform::media::MediaPlayerState::PlaybackError);
    EXPECT_EQ(w.errors.size(), 1);
    EXPECT_TRUE(w.statuses.contains(QStringLiteral("error NetStream.Play.Failed"))) << qPrintable(w.statuses.join(u','));
    EXPECT_EQ(w.alerts, 1);
    EXPECT_FALSE(w.media().transferBroken());
    EXPECT_TRUE(w.player->reconnectingSlowly());
}

// A master playlist that leads back to a master on its own path (itself, or
// through a second master) is the stream's own fault: the media error and
// the attendee's alert once, and the address is not asked again however
// long the player waits, at the usual pace or the slower one. A master over
// a media playlist plays.
TEST(OSMFPlayerStreamsTest, AMasterLeadingBackToItselfIsAskedOnce)
{
    ASSERT_FALSE(
        mt::makeClip("clip.m3u8", kAvcAac + QStringList{"-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod"}).isEmpty());
    const auto master = [](const char* name, const char* variant) {
        QFile file(QDir(mt::clipDirectory()).filePath(QString::fromLatin1(name)));
        const QByteArray text = QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000\n") + variant + '\n';
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };
    ASSERT_TRUE(master("loop-self.m3u8", "loop-self.m3u8"));
    ASSERT_TRUE(master("loop-a.m3u8", "loop-b.m3u8"));
    ASSERT_TRUE(master("loop-b.m3u8", "loop-a.m3u8"));
    ASSERT_TRUE(master("loop-none.m3u8", "clip.m3u8"));
    const struct {
        const char* name;
        const char* address;
        bool plays;
    } cases[] = {
        {"naming itself", "loop-self.m3u8", false},
        {"through a second master", "loop-a.m3u8", false},
        {"over a media playlist", "loop-none.m3u8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mt::FileServer server(mt::clipDirectory());
        Watched w;
        w.player->setCdnType(QStringLiteral("HTTP"));
        w.player->setTargetUrl(server.url(QString::fromLatin1(c.address)).toString());
        if (c.plays) {
            ASSERT_TRUE(w.play([&] { return w.player->currentTime() >= 0.3; }));
            EXPECT_TRUE(w.errors.isEmpty()) << qPrintable(w.errors.join(u' '));
            EXPECT_EQ(w.alerts, 0);
            continue;
        }
        ASSERT_TRUE(vx::test::spinUntil([&] { return !w.errors.isEmpty(); }, &w.clock));
        EXPECT_TRUE(w.errors[0].contains(QStringLiteral("refused"))) << qPrintable(w.errors[0]);
        // A start again would fail again only once its fetch came back.
        const auto failed = [&] { return w.media().state() == platform::media::MediaPlayerState::PlaybackError; };
        for (int tick = 0; tick < 5; ++tick) {
            w.clock.advance(OSMFPlayer::SLOW_RECONNECTION_TIMER);
            ASSERT_TRUE(vx::test::spinUntil(failed, &w.clock));
        }
        EXPECT_EQ(server.askedFor(QString::fromLatin1(c.address)).size(), 1);
        EXPECT_EQ(w.errors.size(), 1);
        EXPECT_EQ(w.alerts, 1);
        EXPECT_FALSE(w.events.contains(QStringLiteral("reconnecting")));
        EXPECT_FALSE(w.events.contains(QStringLiteral("unrecoverableError")));
        EXPECT_FALSE(w.player->reconnectScheduled());
        EXPECT_FALSE(w.player->buffering());
    }
}

// A server that cuts an address within its head and answers every resume
// with nothing more: each resumed transfer's silence counts toward
// the attempts, so the player gives up, and the attendee is told, within
// about the time the attempts take after the first break, not after 30
// silences.
TEST(OSMFPlayerStreamsTest, AnAddressThatStallsOnEveryResumeFailsWithinTheAttemptsTime)
{
    ASSERT_FALSE(mt::makeClip("clip.mp4", kAvcAac + QStringList{"-movflags", "+faststart"}).isEmpty());
    mt::FileServer server(mt::clipDirectory());
    server.cutName = QStringLiteral("clip.mp4");
    server.cutAt = 64; // nothing to show comes before it
    server.cuts = 1;       // the first answer breaks there
    server.resumesStall = true;
    Watched w;
    w.player->setCdnType(QStringLiteral("HTTP"));
    w.player->setTargetUrl(server.url(QStringLiteral("clip.mp4")).toString());
    ASSERT_TRUE(vx::test::spinUntil([&] { return w.events.contains(QStringLiteral("reconnecting")); }, &w.clock));
    // The viewer waits: time goes on, and a request that an attempt sends
    // reaches the server before time goes on again.
    const qint64 start = w.clock.currentTimeMs();
    qint64 firstBreak = -1;
    while (w.alerts == 0 && w.clock.currentTimeMs() - start < 8 * OSMFPlayer::MAX_RECONNECTION_ATTEMPTS * OSMFPlayer::RECONNECTION_TIMER) {
        const bool scheduled = w.player->reconnectScheduled();
        const int requests = server.requests;
        w.clock.advance(100);
        if (scheduled && !w.player->reconnectScheduled()) {
            ASSERT_TRUE(vx::test::spinUntil([&] { return server.requests > requests; }, &w.clock));
        }
        QCoreApplication::processEvents();
        if (firstBreak < 0 && w.events.contains(QStringLiteral("reconnecting")))
            firstBreak = w.clock.currentTimeMs();
    }
    ASSERT_GE(firstBreak, 0);
    ASSERT_EQ(w.alerts, 1);
    EXPECT_TRUE(w.sink->frames.isEmpty());
    const qint64 waited = w.clock.currentTimeMs() - firstBreak;
    // About the attempts' time: this clock runs ahead of the answers' heads, which restart the silence.
    EXPECT_LE(waited, (OSMFPlayer::MAX_RECONNECTION_ATTEMPTS + 5) * OSMFPlayer::RECONNECTION_TIMER);
    EXPECT_GE(waited, OSMFPlayer::MAX_RECONNECTION_ATTEMPTS * OSMFPlayer::RECONNECTION_TIMER / 2);
    EXPECT_EQ(w.events.count(QStringLiteral("unrecoverableError")), 1);
    // Resumed from the cut, more than once.
    EXPECT_GE(server.askedFor(server.cutName).count(server.cutAt), 3);
    EXPECT_TRUE(w.statuses.contains(QStringLiteral("error NetStream.Play.Failed"))) << qPrintable(w.statuses.join(u','));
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
