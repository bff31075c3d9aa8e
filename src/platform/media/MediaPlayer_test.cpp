#include "platform/media/DecodeThread.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/media/RecordingSink.h"

#include "platform/amf/Amf0Writer.h"

#include <QCoreApplication>

#include <atomic>

#include <gtest/gtest.h>

using namespace vx::platform;
using namespace vx::platform::media;

namespace {

FlvTag cuePoint(quint32 ts, const QString& name)
{
    auto o = std::make_shared<amf::Object>();
    o->dynamic = true;
    o->members = {{"name", amf::Value(name)}, {"time", amf::Value(ts / 1000.0)}, {"type", amf::Value("event")}};
    return {FlvTag::Script, ts, amf::encodeAmf0(amf::Value("onCuePoint")) + amf::encodeAmf0(amf::Value(o))};
}

using test::PlayerTest;

} // namespace

// Every codec that FLV carries and ffmpeg can write plays on the virtual clock: the
// pattern's pictures at their size with the right probe colour, the tone at
// its pitch, the duration from onMetaData, and the states in order.
TEST_F(PlayerTest, PlaysFlvTagsOfEachCodecOnTheVirtualClock)
{
    const struct {
        const char* file;
        QStringList args;
    } clips[] = {
        {"avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"}},
        {"h263-mp3.flv", {"-c:v", "flv", "-q:v", "3", "-c:a", "libmp3lame", "-ar", "44100"}},
        {"h263-adpcm.flv", {"-c:v", "flv", "-q:v", "3", "-c:a", "adpcm_swf", "-ar", "22050"}},
        {"h263-pcm.flv", {"-c:v", "flv", "-q:v", "3", "-c:a", "pcm_s16le", "-ar", "11025"}},
        {"h263-nellymoser.flv", {"-c:v", "flv", "-q:v", "3", "-c:a", "nellymoser", "-ar", "22050"}},
        {"h263-speex.flv", {"-c:v", "flv", "-q:v", "3", "-c:a", "libspeex", "-ar", "16000", "-ac", "1"}},
        {"screen-alaw.flv", {"-c:v", "flashsv", "-c:a", "pcm_alaw", "-ar", "8000", "-ac", "1"}},
        {"screen2-mulaw.flv", {"-c:v", "flashsv2", "-c:a", "pcm_mulaw", "-ar", "8000", "-ac", "1"}},
    };
    const QImage reference(test::referencePicture());
    ASSERT_FALSE(reference.isNull());
    const QRgb expected = reference.pixel(test::kProbeX, test::kProbeY);
    for (const auto& c : clips) {
        SCOPED_TRACE(c.file);
        const QString path = test::makeClip(c.file, c.args);
        ASSERT_FALSE(path.isEmpty());
        renew();
        double duration = 0;
        QObject::connect(player.get(), &MediaPlayer::durationChanged, [&](double d) { duration = d; });

        player->openTags(false);
        push(test::readFlvTags(path));
        player->endTags();
        const qint64 start = clock.elapsed();
        ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));

        EXPECT_NEAR(duration, 2.0, 0.1);
        EXPECT_EQ(events.mid(0, 4), (QStringList{"loading", "ready", "buffering", "playing"}));
        EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"ready", "complete"}));
        // Two seconds of media take two seconds of the clock.
        EXPECT_NEAR(double(clock.elapsed() - start), 2000, 150);
        ASSERT_GE(sink->frames.size(), 45);
        for (qsizetype i = 0; i < sink->frames.size(); ++i) {
            EXPECT_EQ(sink->frames[i].size, QSize(test::kWidth, test::kHeight));
            if (i > 0) {
                EXPECT_GT(sink->frames[i].ptsMs, sink->frames[i - 1].ptsMs);
            }
        }
        EXPECT_TRUE(test::near(sink->frames[0].probe, expected))
            << std::hex << sink->frames[0].probe << " against " << expected;
        EXPECT_NEAR(sink->toneFrequency(), test::kToneHz, 5);
        EXPECT_NEAR(sink->soundSeconds(), 2.0, 0.15);
        EXPECT_NEAR(player->currentTime(), 2.0, 0.15);
        EXPECT_NEAR(player->currentFps(), 25, 2);
    }
}

// onMetaData comes at once; cue points come when the media clock reaches
// their time, not when their tag arrives.
TEST_F(PlayerTest, DeliversCuePointsOnTheMediaClock)
{
    const QString path = test::makeClip("avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    QList<FlvTag> tags = test::readFlvTags(path);
    tags.insert(3, cuePoint(500, "first"));
    tags.insert(4, cuePoint(1500, "second"));
    player->openTags(false);
    push(tags);
    player->endTags();
    ASSERT_TRUE(vx::test::spinUntil([&] { return !sink->messages.isEmpty(); }));
    EXPECT_EQ(sink->messages.size(), 1);
    EXPECT_EQ(sink->messages[0].name, "onMetaData");

    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    ASSERT_EQ(sink->messages.size(), 3);
    EXPECT_EQ(sink->messages[1].value.object()->member("name").toString(), "first");
    EXPECT_GE(sink->messages[1].atSeconds, 0.5);
    EXPECT_LT(sink->messages[1].atSeconds, 0.55);
    EXPECT_EQ(sink->messages[2].value.object()->member("name").toString(), "second");
    EXPECT_GE(sink->messages[2].atSeconds, 1.5);
    EXPECT_LT(sink->messages[2].atSeconds, 1.55);
}

// Pausing holds the clock and the pictures; a seek asks the source for the
// new time and shows nothing from before it.
TEST_F(PlayerTest, PauseHoldsTheClockAndSeekStartsAtTheTarget)
{
    const QString path = test::makeClip("avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    const QList<FlvTag> tags = test::readFlvTags(path);
    qint64 asked = -1;
    QObject::connect(player.get(), &MediaPlayer::seekRequested, [&](qint64 ms) { asked = ms; });
    QStringList codes;
    QObject::connect(player.get(), &MediaPlayer::netStatus, [&](const QString& code, const QString&) { codes << code; });
    player->openTags(false);
    push(tags);
    player->endTags();
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return player->currentTime() >= 0.5; }));

    player->pause();
    const double at = player->currentTime();
    const qsizetype shown = sink->frames.size();
    clock.advance(1000);
    EXPECT_EQ(player->currentTime(), at);
    EXPECT_EQ(sink->frames.size(), shown);
    EXPECT_EQ(player->state(), MediaPlayerState::Paused);
    // Everything was pushed: what is left ahead of the playhead is buffered.
    EXPECT_NEAR(player->bufferLength(), 2.0 - at, 0.1);

    player->seek(1.2);
    EXPECT_EQ(asked, 1200);
    // The source answers from the keyframe before the target.
    QList<FlvTag> from;
    for (const FlvTag& t : tags)
        if (t.type != FlvTag::Script && (t.timestamp >= 1000 || t.payload.at(1) == 0))
            from.append(t);
    push(from);
    player->endTags();
    player->play();
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    ASSERT_GT(sink->frames.size(), shown);
    EXPECT_GE(sink->frames[shown].ptsMs, 1200);
    EXPECT_LT(sink->frames[shown].ptsMs, 1250);
    for (const char* code : {"NetStream.Play.Start", "NetStream.Buffer.Full", "NetStream.Pause.Notify",
                             "NetStream.Seek.Notify", "NetStream.Unpause.Notify", "NetStream.Play.Stop"})
        EXPECT_TRUE(codes.contains(code)) << code;
}

// Addresses other than HTTP(S) are refused before anything is read.
TEST_F(PlayerTest, RefusesAddressesThatAreNotHttp)
{
    QStringList codes;
    QObject::connect(player.get(), &MediaPlayer::netStatus, [&](const QString& code, const QString&) { codes << code; });
    for (const char* address : {"file:///etc/passwd", "rtmp://example.com/live", "http:///nohost", "not an address"}) {
        SCOPED_TRACE(address);
        codes.clear();
        player->openAddress(QUrl(address));
        EXPECT_EQ(player->state(), MediaPlayerState::PlaybackError);
        EXPECT_EQ(codes, QStringList{"NetStream.Play.StreamNotFound"});
    }
}

// A decode thread blocked on a full output ends at once when it is stopped,
// and reports nothing afterwards.
TEST(DecodeThread, StopsAtOnceWhenBlockedOnAFullOutput)
{
    const QString path = test::makeClip("avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    const QList<FlvTag> tags = test::readFlvTags(path);
    auto notified = std::make_shared<std::atomic<int>>(0);
    auto thread = std::make_unique<DecodeThread>([notified] { ++*notified; });
    // Enough pictures to pass the output bound several times over.
    qint64 pushedPictures = 0;
    for (int round = 0; round < 4; ++round) {
        for (const FlvTag& t : tags) {
            auto p = packetFromTag(t);
            if (!p)
                continue;
            p->ptsMs += round * 2000;
            p->dtsMs += round * 2000;
            pushedPictures += p->track == Track::Video && !p->config;
            ASSERT_TRUE(vx::test::spinUntil([&] { return thread->push(*p); }));
        }
    }
    const qint64 bound =
        DecodeThread::kMaxOutputBytes / DecodeThread::cost(VideoFrame{QImage(test::kWidth, test::kHeight, QImage::Format_RGB32)});
    ASSERT_GT(pushedPictures, bound);
    // Wait until the thread holds a full output and is blocked on it.
    qsizetype pictures = 0;
    ASSERT_TRUE(vx::test::spinUntil([&] {
        pictures += thread->take().video.size();
        return pictures >= bound;
    }));
    thread->stop();
    const int after = *notified;
    thread.reset();
    EXPECT_EQ(*notified, after);
    EXPECT_LE(pictures, bound + 1);
}

// After the end of input the thread drains its codecs with no packet in
// hand; it stays busy until the end has been taken, so that a caller that
// waits for it to go idle has the end (the last pictures) by then.
TEST(DecodeThread, StaysBusyUntilTheEndOfInputIsTaken)
{
    const QString path = test::makeClip("avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    DecodeThread thread([] {});
    for (const FlvTag& t : test::readFlvTags(path)) {
        if (auto p = packetFromTag(t)) {
            ASSERT_TRUE(thread.push(*p));
        }
    }
    // Takes the news and lets go of its output at once, as a player that shows everything.
    auto take = [&thread] {
        DecodeThread::News n = thread.take();
        for (const VideoFrame& f : n.video)
            thread.release(DecodeThread::cost(f));
        for (const AudioChunk& c : n.audio)
            thread.release(DecodeThread::cost(c));
        return n;
    };
    qsizetype pictures = 0;
    ASSERT_TRUE(vx::test::spinUntil([&] {
        pictures += take().video.size();
        return !thread.busy();
    }));
    // The codecs still hold the last pictures (reordering).
    EXPECT_LT(pictures, 50);

    thread.endOfInput();
    EXPECT_TRUE(thread.busy());
    bool ended = false;
    ASSERT_TRUE(vx::test::spinUntil([&] {
        if (!thread.busy())
            return true;
        DecodeThread::News n = take();
        pictures += n.video.size();
        ended = n.ended;
        return false;
    }));
    EXPECT_TRUE(ended);
    EXPECT_EQ(pictures, 50);

    // A seek starts a new input, whose end is again to come.
    thread.seek(0);
    thread.endOfInput();
    EXPECT_TRUE(thread.busy());
    ASSERT_TRUE(vx::test::spinUntil([&] { return take().ended && !thread.busy(); }));
}

// A source that pushes faster than the decoder meets the input's bound
// (while nothing plays, the decoded output's bound holds the thread too):
// tags are refused until playback lets the thread go on, and the player
// says when there is room.
TEST_F(PlayerTest, BoundedQueuesRefuseInputUntilPlaybackMakesRoom)
{
    const QString path = test::makeClip("avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    const QList<FlvTag> tags = test::readFlvTags(path);
    int rooms = 0;
    QObject::connect(player.get(), &MediaPlayer::inputRoom, [&] { ++rooms; });
    player->setAutoPlay(false);
    player->openTags(false);
    clock.advance(MediaPlayer::kTickMs);
    ASSERT_TRUE(player->canPlay());
    bool refused = false;
    qsizetype pushed = 0;
    for (int round = 0; round < 200 && !refused; ++round) {
        for (FlvTag t : tags) {
            t.timestamp += quint32(round * 2000);
            if (!player->pushTag(t)) {
                refused = true;
                break;
            }
            ++pushed;
        }
        // Let the thread's output reach the GUI side, as it would between network reads.
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(refused);
    EXPECT_GE(pushed, DecodeThread::kMaxInputPackets);
    EXPECT_EQ(rooms, 0);
    EXPECT_TRUE(sink->frames.isEmpty());

    player->play();
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return rooms > 0 && !sink->frames.isEmpty(); }));
}

// A track that cannot be decoded (AAC without its sequence header) does not
// hold playback: the pictures play on the scheduler's clock.
TEST_F(PlayerTest, PlaysPicturesWhenTheSoundCannotBeDecoded)
{
    const QString path = test::makeClip("avc-aac.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    QList<FlvTag> tags = test::readFlvTags(path);
    tags.removeIf([](const FlvTag& t) { return t.type == FlvTag::Audio && parseAudioHeader(t.payload)->sequenceHeader; });
    player->openTags(false);
    // Pushed while playing, as a network source would, so that the end is not known at the start.
    clock.advance(MediaPlayer::kTickMs);
    ASSERT_EQ(player->state(), MediaPlayerState::Buffering);
    push(tags.mid(0, tags.size() / 2));
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return !sink->frames.isEmpty(); }));
    push(tags.mid(tags.size() / 2));
    player->endTags();
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    EXPECT_GE(sink->frames.size(), 45);
    EXPECT_EQ(sink->soundSeconds(), 0);
}
