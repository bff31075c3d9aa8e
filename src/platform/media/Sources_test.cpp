#include "platform/media/HlsPlaylistGate.h"
#include "platform/media/HttpFlvSource.h"
#include "platform/media/MediaTestSupport.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace vx::platform;
using namespace vx::platform::media;

namespace {

const QStringList kAvcAac{"-c:v", "libx264", "-g", "25", "-c:a", "aac"};

class SourceTest : public test::PlayerTest {
protected:
    QNetworkAccessManager network;
    QStringList codes;
    double duration = 0;

    void SetUp() override
    {
        test::PlayerTest::SetUp();
        QObject::connect(player.get(), &MediaPlayer::netStatus, [this](const QString& code, const QString&) { codes << code; });
        QObject::connect(player.get(), &MediaPlayer::durationChanged, [this](double d) { duration = d; });
    }

    void expectPattern()
    {
        const QImage reference(test::referencePicture());
        ASSERT_FALSE(reference.isNull());
        ASSERT_GE(sink->frames.size(), 45);
        EXPECT_EQ(sink->frames.front().size, QSize(test::kWidth, test::kHeight));
        EXPECT_TRUE(test::near(sink->frames.front().probe, reference.pixel(test::kProbeX, test::kProbeY)));
    }
};

} // namespace

// A progressive FLV download plays as it arrives: pictures, tone, the
// duration from its metadata, and every byte counted.
TEST_F(SourceTest, PlaysAnFlvFileOverHttp)
{
    const QString path = test::makeClip("http.flv", kAvcAac);
    ASSERT_FALSE(path.isEmpty());
    test::FileServer server(test::clipDirectory());
    auto* source = new HttpFlvSource(*player, network);
    source->start(server.url("http.flv"));
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    expectPattern();
    EXPECT_NEAR(sink->toneFrequency(), test::kToneHz, 5);
    EXPECT_NEAR(duration, 2.0, 0.1);
    EXPECT_EQ(player->bytesLoaded(), QFile(path).size());
    EXPECT_EQ(player->bytesTotal(), QFile(path).size());
    EXPECT_TRUE(player->canSeek());
}

// A seek downloads the file again and shows nothing before the target.
TEST_F(SourceTest, SeeksAnFlvFileByDownloadingItAgain)
{
    ASSERT_FALSE(test::makeClip("http.flv", kAvcAac).isEmpty());
    test::FileServer server(test::clipDirectory());
    auto* source = new HttpFlvSource(*player, network);
    source->start(server.url("http.flv"));
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return player->currentTime() >= 0.3; }));
    const qsizetype before = sink->frames.size();
    player->seek(1.3);
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    EXPECT_EQ(server.requests, 2);
    ASSERT_GT(sink->frames.size(), before);
    EXPECT_GE(sink->frames[before].ptsMs, 1300);
    EXPECT_LT(sink->frames[before].ptsMs, 1350);
}

// A missing file, a broken stream and a tag larger than the bound end in
// the error state with a status code, before anything is played.
TEST_F(SourceTest, FailsOnMissingAndHostileFlvFiles)
{
    const QByteArray header = QByteArray::fromHex("464c5601050000000900000000");
    const struct {
        const char* name;
        QByteArray body; // empty: not served
        const char* code;
    } cases[] = {
        {"missing", {}, "NetStream.Play.StreamNotFound"},
        {"not FLV", QByteArray("<html>not found</html>"), "NetStream.Play.Failed"},
        {"tag beyond the bound", header + QByteArray::fromHex("09ffffff00000000000000") + QByteArray(1000, 'x'),
         "NetStream.Play.Failed"},
    };
    test::FileServer server(test::clipDirectory());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        codes.clear();
        QObject::connect(player.get(), &MediaPlayer::netStatus, [this](const QString& code, const QString&) { codes << code; });
        server.overrideName = c.body.isEmpty() ? QString() : QStringLiteral("served.flv");
        server.overrideBody = c.body;
        auto* source = new HttpFlvSource(*player, network);
        source->start(server.url("served.flv"));
        ASSERT_TRUE(vx::test::spinUntil([&] { return player->state() == MediaPlayerState::PlaybackError; }));
        EXPECT_EQ(codes.last(), c.code);
        EXPECT_TRUE(sink->frames.isEmpty());
    }
}

// MP4, MP3 and HLS are read by libavformat on the decode thread and play on
// the same clock: pictures where there is video, the tone, the duration.
TEST_F(SourceTest, PlaysFilesAndHlsThroughLibavformat)
{
    const struct {
        const char* file;
        QStringList args;
        bool video;
    } clips[] = {
        {"clip.mp4", kAvcAac + QStringList{"-movflags", "+faststart"}, true},
        {"clip.mp3", {"-vn", "-c:a", "libmp3lame"}, false},
        {"clip.m3u8", kAvcAac + QStringList{"-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod"}, true},
    };
    test::FileServer server(test::clipDirectory());
    for (const auto& c : clips) {
        SCOPED_TRACE(c.file);
        ASSERT_FALSE(test::makeClip(c.file, c.args).isEmpty());
        renew();
        duration = 0;
        QObject::connect(player.get(), &MediaPlayer::durationChanged, [this](double d) { duration = d; });
        player->openAddress(server.url(c.file));
        ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
        EXPECT_EQ(events.mid(0, 4), (QStringList{"loading", "ready", "buffering", "playing"}));
        if (c.video)
            expectPattern();
        else
            EXPECT_TRUE(sink->frames.isEmpty());
        EXPECT_NEAR(sink->toneFrequency(), test::kToneHz, 5);
        EXPECT_NEAR(sink->soundSeconds(), 2.0, 0.15);
        EXPECT_NEAR(duration, 2.0, 0.15);
        EXPECT_GT(player->bytesLoaded(), 0);
    }
}

// A seekable file seeks on the decode thread; playback goes on from there.
TEST_F(SourceTest, SeeksAnMp4File)
{
    ASSERT_FALSE(test::makeClip("clip.mp4", kAvcAac + QStringList{"-movflags", "+faststart"}).isEmpty());
    test::FileServer server(test::clipDirectory());
    player->openAddress(server.url("clip.mp4"));
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return player->currentTime() >= 0.3; }));
    EXPECT_TRUE(player->canSeek());
    const qsizetype before = sink->frames.size();
    player->seek(1.5);
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    ASSERT_GT(sink->frames.size(), before);
    EXPECT_GE(sink->frames[before].ptsMs, 1500);
    EXPECT_LT(sink->frames[before].ptsMs, 1550);
}

// A seek made on hearing that the file can seek, before anything has
// played, is taken: playback starts where it sought.
TEST_F(SourceTest, ASeekMadeAsAnMp4FileBecomesSeekableIsTaken)
{
    ASSERT_FALSE(test::makeClip("clip.mp4", kAvcAac + QStringList{"-movflags", "+faststart"}).isEmpty());
    test::FileServer server(test::clipDirectory());
    QObject::connect(player.get(), &MediaPlayer::canSeekChanged, [this](bool on) {
        if (on)
            player->seek(1.5);
    });
    player->openAddress(server.url("clip.mp4"));
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    ASSERT_FALSE(sink->frames.isEmpty());
    EXPECT_GE(sink->frames.front().ptsMs, 1500);
    EXPECT_LT(sink->frames.front().ptsMs, 1550);
}

// A transfer cut mid-body is asked again, once its owner says so, from the
// byte where it stopped: a 206 answer goes on from there, a 200 answer's
// first part is skipped. Playback goes on past the cut to the end, and an
// HLS playlist goes on to the segment after the cut one. A transfer that
// stops sending but keeps its connection open breaks the same way once it
// has been silent for the bound.
TEST_F(SourceTest, ResumesACutTransferFromTheByteItStoppedAt)
{
    const struct {
        const char* name;
        const char* address;
        const char* cut; // the file whose transfer is cut halfway
        bool rangesIgnored;
        const char* later; // a file asked after the cut one, when there is one
        bool stalls;       // the cut answer keeps its connection open, silent
    } cases[] = {
        {"MP4 answered from the cut", "clip.mp4", "clip.mp4", false, nullptr, false},
        {"MP4 answered whole", "clip.mp4", "clip.mp4", true, nullptr, false},
        {"HLS segment answered from the cut", "clip.m3u8", "clip0.ts", false, "clip1.ts", false},
        {"MP4 that goes silent at the cut", "clip.mp4", "clip.mp4", false, nullptr, true},
        {"HLS segment that goes silent at the cut", "clip.m3u8", "clip0.ts", false, "clip1.ts", true},
    };
    ASSERT_FALSE(test::makeClip("clip.mp4", kAvcAac + QStringList{"-movflags", "+faststart"}).isEmpty());
    ASSERT_FALSE(
        test::makeClip("clip.m3u8", kAvcAac + QStringList{"-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod"})
            .isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        test::FileServer server(test::clipDirectory());
        const qint64 cutAt = QFile(QDir(test::clipDirectory()).filePath(c.cut)).size() / 2;
        server.cutName = c.cut;
        server.cutAt = cutAt;
        server.cuts = 1;
        server.rangesIgnored = c.rangesIgnored;
        server.cutsHeld = c.stalls;
        player->setTransferSilenceBound(c.stalls ? 2'000 : 60'000);
        int breaks = 0;
        qsizetype asked = 0; // requests of the cut file before it broke
        QObject::connect(player.get(), &MediaPlayer::transferBreaks, player.get(), [&] {
            ++breaks;
            asked = server.askedFor(c.cut).size();
            EXPECT_TRUE(player->transferBroken());
            QMetaObject::invokeMethod(player.get(), [&] { player->resumeTransfer(); }, Qt::QueuedConnection);
        });
        player->openAddress(server.url(c.address));
        // Once what comes before the cut is in (the playlist, when there is
        // one, and the cut file up to the cut), a silent transfer breaks only
        // as the clock goes on. Not sooner: the clock would pass the bound
        // while that answer is still on its way, and the transfer would be
        // given up before its first byte.
        const qint64 before = c.later ? QFile(QDir(test::clipDirectory()).filePath(c.address)).size() : 0;
        const auto cutIn = [&] { return player->bytesReceived() >= before + cutAt; };
        ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }, 30'000,
                                    [&] { return c.stalls && breaks == 0 && cutIn(); }));
        EXPECT_EQ(breaks, 1);
        // Asked again from the cut. (Qt's network layer may send a cut
        // request once more itself, whole and unseen by the player.)
        const QList<qint64> after = server.askedFor(c.cut).mid(asked);
        EXPECT_TRUE(after.contains(cutAt));
        for (qint64 from : after)
            EXPECT_TRUE(from == 0 || from == cutAt) << from;
        expectPattern();
        EXPECT_GE(sink->frames.back().ptsMs, 1900);
        if (c.later) {
            EXPECT_EQ(server.askedFor(c.later), QList<qint64>{0});
        }
    }
}

// An address that answers 404 ends in the error state.
TEST_F(SourceTest, ReportsAMissingFileReadByLibavformat)
{
    test::FileServer server(test::clipDirectory());
    player->openAddress(server.url("absent.mp4"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return player->state() == MediaPlayerState::PlaybackError; }));
    EXPECT_EQ(codes.last(), "NetStream.Play.StreamNotFound");
}

// Killing a player whose reader waits on a server that never answers ends
// its decode thread at once: the destructor does not wait for a timeout.
TEST_F(SourceTest, KillingAPlayerEndsAReaderBlockedOnTheNetwork)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    player->openAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/never.mp4").arg(silent.serverPort())));
    ASSERT_TRUE(vx::test::spinUntil([&] { return silent.hasPendingConnections(); }));
    QElapsedTimer timer;
    timer.start();
    player.reset();
    // A bound far below the reader's own 30 s timeout: only waiting for that timeout reaches it.
    EXPECT_LT(timer.elapsed(), 5'000);
}

// Opening another source on the player stops the download that fed it.
TEST_F(SourceTest, ASourceStopsWhenThePlayerOpensAnother)
{
    ASSERT_FALSE(test::makeClip("http.flv", kAvcAac).isEmpty());
    ASSERT_FALSE(test::makeClip("clip.mp3", {"-vn", "-c:a", "libmp3lame"}).isEmpty());
    test::FileServer server(test::clipDirectory());
    server.holdName = "http.flv";
    auto* source = new HttpFlvSource(*player, network);
    source->start(server.url("http.flv"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(source->active());
    player->openAddress(server.url("clip.mp3"));
    EXPECT_FALSE(source->active());
    server.release();
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    // Only the file opened last played: sound, no pictures.
    EXPECT_TRUE(sink->frames.isEmpty());
    EXPECT_NEAR(sink->soundSeconds(), 2.0, 0.15);
}

namespace {

// Playlists beside the test clips, served as a hostile server serves them.
QString writePlaylist(const QString& name, const QByteArray& text)
{
    QFile file(test::clipDirectory() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return {};
    return name;
}

} // namespace

// A playlist of 1,000,000 segments is kept to the bound: the stream opens
// with the duration of the segments kept.
TEST_F(SourceTest, KeepsAHugePlaylistToItsBound)
{
    ASSERT_FALSE(
        test::makeClip("clip.m3u8", kAvcAac + QStringList{"-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod"})
            .isEmpty());
    QByteArray text("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-PLAYLIST-TYPE:VOD\n");
    text.reserve(40 * 1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        text += "#EXTINF:1.000000,\nclip0.ts\n";
    text += "#EXT-X-ENDLIST\n";
    ASSERT_FALSE(writePlaylist("huge.m3u8", text).isEmpty());
    test::FileServer server(test::clipDirectory());
    player->openAddress(server.url("huge.m3u8"));
    ASSERT_TRUE(vx::test::spinUntil(
        [&] { return duration > 0 || player->state() == MediaPlayerState::PlaybackError; }));
    EXPECT_NE(player->state(), MediaPlayerState::PlaybackError);
    EXPECT_NEAR(duration, HlsPlaylistGate::kMaxSegments, 2);
}

// A master that names itself is refused with a message, fetched once; a
// live playlist whose target duration is zero is fetched again no sooner
// than the least interval.
TEST_F(SourceTest, RefusesASelfNamingMasterAndSpacesPlaylistFetches)
{
    ASSERT_FALSE(
        test::makeClip("clip.m3u8", kAvcAac + QStringList{"-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod"})
            .isEmpty());
    ASSERT_FALSE(writePlaylist("self.m3u8", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000\nself.m3u8\n").isEmpty());
    ASSERT_FALSE(writePlaylist("zero.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:0\n#EXT-X-MEDIA-SEQUENCE:0\n"
                                            "#EXTINF:0.001,\nclip0.ts\n")
                     .isEmpty());
    test::FileServer server(test::clipDirectory());
    QStringList errors;
    QObject::connect(player.get(), &MediaPlayer::mediaError, [&](const QString& e) { errors << e; });
    player->openAddress(server.url("self.m3u8"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return player->state() == MediaPlayerState::PlaybackError; }));
    QElapsedTimer watch;
    watch.start();
    vx::test::spinUntil([&] { return watch.elapsed() > 1000; });
    EXPECT_EQ(server.askedFor("self.m3u8").size(), 1);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.last().contains(QStringLiteral("refused"))) << qPrintable(errors.last());

    renew();
    player->openAddress(server.url("zero.m3u8"));
    watch.restart();
    test::playUntil(clock, *player, [&] { return watch.elapsed() > 2500; }, 1'000'000,
                    [&] { return watch.elapsed() > 2500; });
    const qsizetype fetches = server.askedFor("zero.m3u8").size();
    EXPECT_GE(fetches, 2) << "the live playlist is followed";
    EXPECT_LE(fetches, 1 + 2500 / HlsPlaylistGate::kMinRefetchMs + 1);
}
