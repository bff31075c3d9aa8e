#include "player/OSMFPlayer.h"

#include "platform/media/MediaPlayer.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "player/Utils/BWCalculator.h"
#include "platform/logging/Log.h"
#include "testsupport/ClosedPort.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::player {
namespace {

// A player on the virtual clock that records the names of its own events.
struct Recorder {
    vx::test::ScopedVirtualClock clock;
    std::unique_ptr<OSMFPlayer> player = std::make_unique<OSMFPlayer>();
    QStringList events;

    Recorder()
    {
        for (const char* t : {VideoEvents::RECONNECTING, VideoEvents::UNRECOVERABLE_ERROR, VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS,
                              VideoEvents::TIMELINE_METADATA_READY, VideoEvents::STREAM_CREATED, VideoEvents::MEDIA_PLAYER_READY})
            listen(t);
        for (const char* t : {MediaFrameworkEvents::MARKER_ADD, MediaFrameworkEvents::MARKER_REMOVE, MediaFrameworkEvents::MEDIA_ERROR})
            listen(t);
    }
    void listen(const char* type)
    {
        const QString t = QString::fromLatin1(type);
        player->addEventListener(t, nullptr, [this, t](platform::ui::Event&) { events << t.section(QLatin1Char('_'), 0, 0); });
    }
    int count(const char* word) const { return int(events.count(QString::fromLatin1(word))); }
    // A source of a kind that makes no element: starting it costs nothing.
    void startNothing(const QString& url = QStringLiteral("rtmp://nowhere.invalid/app/s"))
    {
        player->setCdnType(QStringLiteral("NONE"));
        player->setTargetUrl(url);
    }
};

// 30 failures, each retried at its tick 3000 ms later; the 31st raises the
// unrecoverable error and schedules nothing; the 32nd says the attempts
// are spent and counts from 0 again. The stream is then still tried, at the
// slower pace and without a word more, until it plays: then a failure starts
// a series at the usual pace again. A killed player tries no more.
TEST(OSMFPlayerReconnectTest, RetriesThirtyTimesThenGivesUp)
{
    Recorder r;
    r.startNothing();
    for (int i = 1; i <= 30; ++i) {
        r.player->reconnectOnError();
        EXPECT_TRUE(r.player->buffering());
        r.clock.advance(2999);
        ASSERT_EQ(r.player->reconnectAttempt(), i - 1);
        r.clock.advance(1);
        ASSERT_EQ(r.player->reconnectAttempt(), i);
    }
    EXPECT_EQ(r.count("reconnecting"), 30);
    r.player->reconnectOnError();
    EXPECT_EQ(r.count("unrecoverableError"), 1);
    EXPECT_FALSE(r.player->reconnectScheduled());
    r.player->reconnectOnError();
    EXPECT_EQ(r.count("errorOnMaxReconnectAttempts"), 1);
    EXPECT_EQ(r.player->reconnectAttempt(), 0);
    EXPECT_TRUE(r.player->reconnectingSlowly());
    r.clock.advance(OSMFPlayer::SLOW_RECONNECTION_TIMER - 1);
    EXPECT_EQ(r.player->reconnectAttempt(), 0);
    r.clock.advance(1);
    EXPECT_EQ(r.player->reconnectAttempt(), 1);
    for (int i = 2; i <= 2 * OSMFPlayer::MAX_RECONNECTION_ATTEMPTS; ++i) {
        r.player->reconnectOnError();
        r.clock.advance(OSMFPlayer::RECONNECTION_TIMER);
        ASSERT_EQ(r.player->reconnectAttempt(), i - 1);
        r.clock.advance(OSMFPlayer::SLOW_RECONNECTION_TIMER - OSMFPlayer::RECONNECTION_TIMER);
        ASSERT_EQ(r.player->reconnectAttempt(), i);
    }
    EXPECT_EQ(r.count("unrecoverableError"), 1);
    EXPECT_EQ(r.count("errorOnMaxReconnectAttempts"), 1);

    emit r.player->mediaPlayer()->stateChanged(platform::media::MediaPlayerState::Playing);
    EXPECT_FALSE(r.player->reconnectingSlowly());
    r.player->reconnectOnError();
    r.clock.advance(OSMFPlayer::RECONNECTION_TIMER);
    EXPECT_EQ(r.player->reconnectAttempt(), 1);

    for (int i = 1; i <= 32; ++i) {
        r.player->reconnectOnError();
        r.clock.advance(OSMFPlayer::RECONNECTION_TIMER);
    }
    ASSERT_TRUE(r.player->reconnectingSlowly());
    r.player->killStream(nullptr, true);
    const int attempts = r.player->reconnectAttempt();
    r.player->reconnectOnError();
    r.clock.advance(10 * OSMFPlayer::SLOW_RECONNECTION_TIMER);
    EXPECT_EQ(r.player->reconnectAttempt(), attempts);
    EXPECT_FALSE(r.player->reconnectScheduled());
}

// Two reports before the tick: two RECONNECTING events, one attempt.
// A kill drops the scheduled attempt, and a killed player ignores failures.
TEST(OSMFPlayerReconnectTest, OneAttemptPerTickAndNoneAfterAKill)
{
    Recorder r;
    r.startNothing();
    r.player->reconnectOnError();
    r.clock.advance(1000);
    r.player->reconnectOnError();
    r.clock.advance(2000);
    EXPECT_EQ(r.count("reconnecting"), 2);
    EXPECT_EQ(r.player->reconnectAttempt(), 1);
    r.clock.advance(10'000);
    EXPECT_EQ(r.player->reconnectAttempt(), 1);

    r.player->reconnectOnError();
    r.clock.advance(1000);
    r.player->killStream(nullptr, true);
    r.clock.advance(10'000);
    EXPECT_EQ(r.player->reconnectAttempt(), 1);
    r.events.clear();
    r.player->reconnectOnError();
    EXPECT_TRUE(r.events.isEmpty());
    EXPECT_FALSE(r.player->reconnectScheduled());
}

// A new address given while an attempt is scheduled starts at once, and the
// pending attempt starts it again (an on-demand address: its timeline again).
TEST(OSMFPlayerReconnectTest, APendingAttemptRestartsTheNewSource)
{
    Recorder r;
    r.startNothing();
    r.player->setCdnType(QStringLiteral("NONE"));
    r.player->reconnectOnError();
    r.clock.advance(1000);
    r.events.clear();
    r.player->setCdnType(QStringLiteral("HTTP"));
    r.player->setTargetUrl(QStringLiteral("http://127.0.0.1:1/none.mp4"));
    EXPECT_EQ(r.count("TIMELINE"), 1);
    r.clock.advance(2000);
    EXPECT_EQ(r.player->reconnectAttempt(), 1);
    EXPECT_EQ(r.count("TIMELINE"), 2);
    EXPECT_EQ(r.player->targetUrl(), QStringLiteral("http://127.0.0.1:1/none.mp4"));
}

// A connection that is refused is a load error: reconnecting, then after
// 3000 ms of the clock a fresh start that fails again.
// Keeps the warnings of the log.
class Warnings : public platform::logging::LogTarget {
public:
    Warnings() { setLevel(platform::logging::LogLevel::Warn); }
    QStringList lines;
    void logEvent(const platform::logging::LogEvent& event) override { lines << event.message; }
};

TEST(OSMFPlayerReconnectTest, ARefusedConnectionIsRetried)
{
    Recorder r;
    const auto log = std::make_shared<Warnings>();
    platform::logging::Log::addTarget(log);
    vx::test::ClosedPort closed;
    ASSERT_TRUE(closed.isValid());
    r.player->setCdnType(QStringLiteral("LIMELIGHT"));
    r.player->setIsLive(true);
    r.player->setTargetUrl(QStringLiteral("rtmp://127.0.0.1:%1/live/test").arg(closed.port()));
    ASSERT_TRUE(vx::test::spinUntil([&] { return r.count("reconnecting") == 1; }, &r.clock));
    EXPECT_TRUE(r.player->buffering());
    r.clock.advance(3000);
    ASSERT_TRUE(vx::test::spinUntil([&] { return r.count("reconnecting") == 2; }, &r.clock));
    EXPECT_EQ(r.player->reconnectAttempt(), 1);
    // The failure is said once for the series, with the address it failed at.
    platform::logging::Log::removeTarget(log);
    ASSERT_EQ(log->lines.size(), 1) << qPrintable(log->lines.join(u'\n'));
    EXPECT_TRUE(log->lines[0].contains(QStringLiteral("127.0.0.1:%1").arg(closed.port()))) << qPrintable(log->lines[0]);
}

// Injected cue points replace the timeline without marker-added events,
// skipping empty entries, and are listed in time order; clearing them
// reports each removal.
TEST(OSMFPlayerTest, InjectsAndClearsCuePoints)
{
    Recorder r;
    r.player->addCuePoints({CuePoint{QStringLiteral("event"), 1}}); // no timeline yet: nothing
    EXPECT_TRUE(r.player->cuePoints().isEmpty());
    r.player->setCdnType(QStringLiteral("HTTP"));
    r.player->setTargetUrl(QStringLiteral("http://127.0.0.1:1/none.mp4"));
    EXPECT_EQ(r.count("TIMELINE"), 1); // on-demand: before the setter returns
    CuePoint empty;
    empty.empty = true;
    r.player->addCuePoints({CuePoint{QStringLiteral("event"), 5, QStringLiteral("b")}, empty,
                            CuePoint{QStringLiteral("event"), 2, QStringLiteral("a")}});
    EXPECT_EQ(r.count("markerAdd"), 0);
    const QList<CuePoint> cues = r.player->cuePoints();
    ASSERT_EQ(cues.size(), 2);
    EXPECT_EQ(cues[0].name, QStringLiteral("a"));
    EXPECT_EQ(cues[1].name, QStringLiteral("b"));
    r.player->clearInjectedCuePoints();
    EXPECT_TRUE(r.player->cuePoints().isEmpty());
    EXPECT_EQ(r.count("markerRemove"), 2);
}

// The address already playing is not built again; empty text and then the
// same address is.
TEST(OSMFPlayerTest, SourceRebuildsOnlyANewAddress)
{
    Recorder r;
    const QString url = QStringLiteral("http://127.0.0.1:1/none.mp4");
    r.player->setCdnType(QStringLiteral("HTTP"));
    r.player->setSource(url);
    EXPECT_EQ(r.count("TIMELINE"), 1);
    r.player->setSource(url);
    EXPECT_EQ(r.count("TIMELINE"), 1);
    r.player->setSource(QString());
    EXPECT_TRUE(r.player->source().isEmpty());
    r.player->setSource(url);
    EXPECT_EQ(r.count("TIMELINE"), 2);
    // A kind set after the address does not change the media already made.
    r.player->setCdnType(QStringLiteral("NONE"));
    EXPECT_TRUE(r.player->mediaElement());
}

// After a kill with force, play does nothing until a new address; a player
// taken out of the view tree kills itself only in video display mode.
TEST(OSMFPlayerTest, AKilledPlayerStaysQuiet)
{
    Recorder r;
    r.startNothing();
    r.player->killStream(nullptr, true);
    EXPECT_TRUE(r.player->isKilled());
    EXPECT_TRUE(r.player->targetUrl().isEmpty());
    r.startNothing();
    EXPECT_FALSE(r.player->isKilled());

    QWidget parent;
    r.player->setParent(&parent);
    r.player->setVideoDisplayMode(false);
    r.player->setParent(nullptr);
    EXPECT_FALSE(r.player->isKilled());
    r.player->setParent(&parent);
    r.player->setVideoDisplayMode(true);
    r.player->setParent(nullptr);
    EXPECT_TRUE(r.player->isKilled());
    r.player->streamProtectionOverride = true;
    r.startNothing();
    r.player->killStream(nullptr, true);
    EXPECT_FALSE(r.player->isKilled());
}

// The player's log names the addresses it plays, but not the access tokens in their queries.
TEST(OSMFPlayerTest, LogsAddressesWithoutTheirQueries)
{
    struct Capture : platform::logging::LogTarget {
        QStringList lines;
        void logEvent(const platform::logging::LogEvent& e) override { lines << e.message; }
    };
    auto capture = std::make_shared<Capture>();
    capture->setLevel(platform::logging::LogLevel::Debug);
    platform::logging::Log::addTarget(capture);
    Recorder r;
    r.player->setLogger(platform::logging::Log::getLogger(QStringLiteral("vx.player.test")));
    r.startNothing(QStringLiteral("rtmp://nowhere.invalid/app/s?auth=SECRET-TOKEN&aifp=99"));
    r.player->setSource(QStringLiteral("rtmp://nowhere.invalid/app/t?auth=SECRET-TOKEN"));
    platform::logging::Log::removeTarget(capture);
    EXPECT_TRUE(capture->lines.filter(QStringLiteral("rtmp://nowhere.invalid/app/s")).size() > 0) << capture->lines.join('\n').toStdString();
    EXPECT_TRUE(capture->lines.filter(QStringLiteral("SECRET")).isEmpty()) << capture->lines.join('\n').toStdString();
}

// The watch starts when an address plays and steps the frame rate down
// with the media player's buffering, on the clock; an HTTP stream has none,
// and a new source starts again at the top step.
TEST(OSMFPlayerTest, WatchesBufferingWhileAnAddressPlays)
{
    Recorder r;
    QList<double> fps;
    r.player->addEventListener(QString::fromLatin1(BWDetectionEvent::FPS_RESULT), nullptr,
                               [&](platform::ui::Event& e) { fps << static_cast<BWDetectionEvent&>(e).fpsResult; });
    auto* media = r.player->mediaPlayer();
    const auto buffer = [&](qint64 ms) {
        emit media->bufferingChanged(true);
        r.clock.advance(ms);
        emit media->bufferingChanged(false);
    };
    r.startNothing();
    buffer(16'000); // not playing yet: no watch
    EXPECT_FALSE(r.player->bwCalc());
    emit media->stateChanged(platform::media::MediaPlayerState::Playing);
    ASSERT_TRUE(r.player->bwCalc());
    buffer(16'000);
    buffer(16'000);
    EXPECT_EQ(fps, (QList<double>{15, 10}));
    r.player->pause();
    buffer(16'000); // paused: not counted
    r.player->play();
    buffer(16'000);
    EXPECT_EQ(fps, (QList<double>{15, 10, 0}));

    r.startNothing(QStringLiteral("rtmp://nowhere.invalid/app/other"));
    EXPECT_FALSE(r.player->bwCalc());
    emit media->stateChanged(platform::media::MediaPlayerState::Playing);
    buffer(16'000);
    EXPECT_EQ(fps.last(), 15);

    fps.clear();
    r.player->setCdnType(QStringLiteral("HTTP"));
    r.player->setTargetUrl(QStringLiteral("http://127.0.0.1:1/none.mp4"));
    emit media->stateChanged(platform::media::MediaPlayerState::Playing);
    buffer(16'000);
    EXPECT_FALSE(r.player->bwCalc());
    EXPECT_TRUE(fps.isEmpty());
}

} // namespace
} // namespace vx::player
