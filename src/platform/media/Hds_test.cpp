#include "platform/media/Hds.h"
#include "platform/media/HdsSource.h"
#include "platform/media/MediaTestSupport.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>

#include <limits>

#include <gtest/gtest.h>

using namespace vx::platform;
using namespace vx::platform::media;

namespace {

QStringList hdsArgs(const char* size, const char* bitrate)
{
    return {"-c:v", "libx264", "-g", "25", "-s", size, "-b:v", bitrate, "-c:a", "aac", "-f", "hds", "-min_frag_duration", "500000"};
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray box(const char* type, const QByteArray& body)
{
    const quint32 size = quint32(body.size() + 8);
    QByteArray b;
    b.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    return b + type + body;
}

QByteArray u32(quint32 v)
{
    QByteArray b;
    return b.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// A live bootstrap listing fragments 1 to `count` of one second each.
QByteArray liveBootstrap(quint32 count)
{
    const QByteArray asrt = box("asrt", u32(0) + '\0' + u32(1) + u32(1) + u32(count));
    const QByteArray afrt = box("afrt", u32(0) + u32(1000) + '\0' + u32(1) + u32(1) + u32(0) + u32(0) + u32(1000));
    const QByteArray body = u32(0) + u32(count) + char(0x20) + u32(1000) + u32(0) + u32(count * 1000) + QByteArray(8, '\0')
        + QByteArray(1, '\0') + '\0' + '\0' + QByteArray(1, '\0') + QByteArray(1, '\0') + '\x01' + asrt + '\x01' + afrt;
    return box("abst", body);
}

class HdsTest : public test::PlayerTest {
protected:
    QNetworkAccessManager network;
    QString error;
};

} // namespace

// ffmpeg's bootstrap lists its fragments with their times; its manifest
// names the media entry, the bootstrap and the stream's metadata.
TEST(Hds, ReadsTheBootstrapAndManifestThatFfmpegWrites)
{
    const QString dir = test::makeClip("hds-hi", hdsArgs("640x360", "600k"));
    ASSERT_FALSE(dir.isEmpty());
    QString error;
    const auto b = hds::parseBootstrap(readFile(dir + "/stream0.abst"), &error);
    ASSERT_TRUE(b) << error.toStdString();
    EXPECT_FALSE(b->live);
    const QList<hds::Fragment> list = hds::fragmentsOf(*b);
    ASSERT_GE(list.size(), 2);
    EXPECT_EQ(list[0].segment, 1u);
    EXPECT_EQ(list[0].fragment, 1u);
    EXPECT_EQ(list[0].startMs, 0);
    for (qsizetype i = 1; i < list.size(); ++i) {
        EXPECT_EQ(list[i].fragment, list[i - 1].fragment + 1);
        EXPECT_EQ(list[i].startMs, list[i - 1].startMs + list[i - 1].durationMs);
    }
    EXPECT_NEAR(double(list.back().startMs + list.back().durationMs), 2000, 150);

    const QUrl address("http://127.0.0.1:1/hds/index.f4m");
    const auto m = hds::parseManifest(readFile(dir + "/index.f4m"), address, &error);
    ASSERT_TRUE(m) << error.toStdString();
    ASSERT_EQ(m->media.size(), 1);
    EXPECT_EQ(m->media[0].url, QUrl("http://127.0.0.1:1/hds/stream0"));
    EXPECT_EQ(hds::fragmentUrl(m->media[0], list[1]), QUrl("http://127.0.0.1:1/hds/stream0Seg1-Frag2"));
    ASSERT_TRUE(m->bootstrapFor(m->media[0]));
    EXPECT_EQ(m->bootstrapFor(m->media[0])->url, QUrl("http://127.0.0.1:1/hds/stream0.abst"));
    EXPECT_TRUE(parseScriptData(m->media[0].metadata));
    EXPECT_NEAR(m->duration, 2.0, 0.15);

    // The view points into the bytes, which must outlive it.
    const QByteArray fragmentBytes = readFile(dir + "/stream0Seg1-Frag1");
    const auto fragment = hds::mdatOf(fragmentBytes, &error);
    ASSERT_TRUE(fragment) << error.toStdString();
    EXPECT_EQ(quint8(fragment->at(0)) & 0x1f, FlvTag::Video);
}

// Sizes and counts in boxes are checked against the bytes that are there.
TEST(Hds, RefusesBrokenBoxes)
{
    const QByteArray afrtHuge = box("afrt", QByteArray::fromHex("00000000000003e800ffffffff") + QByteArray(32, '\0'));
    const QByteArray asrtHuge = box("asrt", QByteArray::fromHex("0000000000ffffffff00000001"));
    const QByteArray asrt = box("asrt", QByteArray::fromHex("00000000000000000100000001" "00000002"));
    const QByteArray abstHead = QByteArray::fromHex("00000000" "00000001" "00" "000003e8" "0000000000000000" "0000000000000000")
        + QByteArray(1, '\0') + QByteArray::fromHex("00" "00") + QByteArray(1, '\0') + QByteArray(1, '\0');
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"no abst", box("moov", "x"), "no abst box"},
        {"box larger than its data", QByteArray::fromHex("7fffffff61627374"), "box size out of bounds"},
        {"64-bit size beyond the data", QByteArray::fromHex("0000000161627374ffffffffffffffff"), "box size out of bounds"},
        {"fragment count beyond its box", box("abst", abstHead + "\x01" + asrt + "\x01" + afrtHuge), "fragment run table longer than its box"},
        {"segment count beyond its box", box("abst", abstHead + "\x01" + asrtHuge + "\x00"), "segment run table longer than its box"},
        {"truncated header", box("abst", QByteArray::fromHex("0000000000000001")), "truncated"},
        {"no run tables", box("abst", abstHead + QByteArray(2, '\0')), "without its run tables"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(hds::parseBootstrap(c.bytes, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(hds::mdatOf(box("moof", "x") + QByteArray::fromHex("0000ffff6d646174"), &error));
    EXPECT_EQ(error, "box size out of bounds");
}

// A fragment run's timestamp near the top of its 64-bit field (from a broken
// or hostile server) yields a clamped time, never a wrapped negative one.
TEST(Hds, ClampsFragmentTimesBeyondRange)
{
    const QByteArray asrt = box("asrt", u32(0) + '\0' + u32(1) + u32(1) + u32(2));
    const QByteArray afrt = box("afrt", u32(0) + u32(1) + '\0' + u32(1) + u32(1)
                                            + QByteArray::fromHex("7fffffffffffff00") + u32(1000));
    const QByteArray body = u32(0) + u32(1) + char(0x20) + u32(1000) + QByteArray(16, '\0') + QByteArray(5, '\0')
        + '\x01' + asrt + '\x01' + afrt;
    QString error;
    const auto b = hds::parseBootstrap(box("abst", body), &error);
    ASSERT_TRUE(b) << error.toStdString();
    const QList<hds::Fragment> fragments = hds::fragmentsOf(*b);
    ASSERT_FALSE(fragments.isEmpty());
    for (const hds::Fragment& f : fragments) {
        EXPECT_EQ(f.startMs, std::numeric_limits<qint64>::max());
        EXPECT_EQ(f.durationMs, 1'000'000);
    }
}

// A manifest resolves its addresses against baseURL and may carry its
// bootstrap inline; what is no manifest is refused with a reason.
TEST(Hds, ReadsManifestFormsAndRefusesOthers)
{
    const QByteArray xml = R"(<manifest><baseURL>http://cdn.example/vod/</baseURL>
        <streamType>recorded</streamType><bootstrapInfo profile="named" id="b">AAAACGFic3Q=</bootstrapInfo>
        <media url="lo" bitrate="300" width="320" height="180" bootstrapInfoId="b"/>
        <media url="hi" bitrate="900" bootstrapInfoId="b"/></manifest>)";
    QString error;
    const auto m = hds::parseManifest(xml, QUrl("http://other.example/x.f4m"), &error);
    ASSERT_TRUE(m) << error.toStdString();
    ASSERT_EQ(m->media.size(), 2);
    EXPECT_EQ(m->media[0].url, QUrl("http://cdn.example/vod/lo"));
    EXPECT_EQ(m->media[0].bitrate, 300);
    EXPECT_EQ(m->media[0].width, 320);
    EXPECT_EQ(m->media[1].bitrate, 900);
    EXPECT_EQ(m->bootstrapFor(m->media[1])->inlineData, QByteArray::fromHex("0000000861627374"));

    const struct {
        QByteArray xml;
        const char* error;
    } bad[] = {
        {"<manifest><media url='a'>", "malformed manifest"},
        {"<html><body/></html>", "not a manifest"},
        {"<manifest><id>x</id></manifest>", "without media"},
        {QByteArray(hds::kMaxManifestBytes + 1, ' '), "too large"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(hds::parseManifest(c.xml, QUrl("http://a.example/"), &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
    }
}

// An HDS stream made by ffmpeg plays from its fragments: the pattern, the
// tone and the duration from the manifest's metadata.
TEST_F(HdsTest, PlaysAnHdsStream)
{
    ASSERT_FALSE(test::makeClip("hds-hi", hdsArgs("640x360", "600k")).isEmpty());
    test::FileServer server(test::clipDirectory());
    double duration = 0;
    QObject::connect(player.get(), &MediaPlayer::durationChanged, [&](double d) { duration = d; });
    auto* source = new HdsSource(*player, network);
    source->start(server.url("hds-hi/index.f4m"));
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    const QImage reference(test::referencePicture());
    ASSERT_GE(sink->frames.size(), 45);
    EXPECT_EQ(sink->frames.front().size, QSize(test::kWidth, test::kHeight));
    EXPECT_TRUE(test::near(sink->frames.front().probe, reference.pixel(test::kProbeX, test::kProbeY)));
    EXPECT_NEAR(sink->toneFrequency(), test::kToneHz, 5);
    EXPECT_NEAR(duration, 2.0, 0.15);
    EXPECT_EQ(source->currentMedia(), 0);
}

// Switching to another bitrate takes effect at the next fragment: the
// pictures change size and playback goes on to the end.
TEST_F(HdsTest, SwitchesBetweenTheManifestsBitrates)
{
    ASSERT_FALSE(test::makeClip("hds-hi", hdsArgs("640x360", "600k")).isEmpty());
    ASSERT_FALSE(test::makeClip("hds-lo", hdsArgs("320x180", "150k")).isEmpty());
    test::FileServer server(test::clipDirectory());
    server.overrideName = "both.f4m";
    server.overrideBody = R"(<manifest><streamType>recorded</streamType>
        <bootstrapInfo profile="named" id="hi" url="hds-hi/stream0.abst"/>
        <bootstrapInfo profile="named" id="lo" url="hds-lo/stream0.abst"/>
        <media url="hds-hi/stream0" bitrate="600" bootstrapInfoId="hi"/>
        <media url="hds-lo/stream0" bitrate="150" bootstrapInfoId="lo"/></manifest>)";
    auto* source = new HdsSource(*player, network);
    QList<int> switched;
    QObject::connect(source, &HdsSource::switched, [&](int i) { switched << i; });
    // The switch is asked for while the first fragment is on its way.
    server.holdName = "hds-hi/stream0Seg1-Frag1";
    source->start(server.url("both.f4m"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(source->currentMedia(), 0);
    source->switchTo(1);
    server.release();
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }));
    EXPECT_EQ(switched, QList<int>{1});
    ASSERT_FALSE(sink->frames.isEmpty());
    EXPECT_EQ(sink->frames.front().size, QSize(640, 360));
    EXPECT_EQ(sink->frames.back().size, QSize(320, 180));
    for (qsizetype i = 1; i < sink->frames.size(); ++i)
        EXPECT_GT(sink->frames[i].ptsMs, sink->frames[i - 1].ptsMs);
    EXPECT_NEAR(sink->frames.back().ptsMs, 1960, 100);
}

// A manifest beyond its bound and a missing fragment end in the error state.
TEST_F(HdsTest, FailsOnOversizedManifestsAndMissingFragments)
{
    ASSERT_FALSE(test::makeClip("hds-hi", hdsArgs("640x360", "600k")).isEmpty());
    test::FileServer server(test::clipDirectory());
    QStringList codes;
    QObject::connect(player.get(), &MediaPlayer::netStatus, [&](const QString& code, const QString&) { codes << code; });
    server.overrideName = "big.f4m";
    server.overrideBody = QByteArray(hds::kMaxManifestBytes + 10, ' ');
    auto* source = new HdsSource(*player, network);
    source->start(server.url("big.f4m"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return player->state() == MediaPlayerState::PlaybackError; }));
    EXPECT_EQ(player->error(), QString("download of %1 bytes exceeds the bound").arg(hds::kMaxManifestBytes + 10));
    EXPECT_EQ(codes.last(), "NetStream.Play.Failed");

    renew();
    auto* again = new HdsSource(*player, network);
    server.overrideName = "gone.f4m";
    server.overrideBody = R"(<manifest><bootstrapInfo id="b" url="hds-hi/stream0.abst"/>
        <media url="nowhere/stream0" bootstrapInfoId="b"/></manifest>)";
    again->start(server.url("gone.f4m"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return player->state() == MediaPlayerState::PlaybackError; }));
    EXPECT_TRUE(sink->frames.isEmpty());
}

// A live stream reads its bootstrap again when its fragments run out and
// plays the fragments that appeared meanwhile; it cannot seek.
TEST_F(HdsTest, FollowsALiveBootstrap)
{
    ASSERT_FALSE(test::makeClip("hds-hi", hdsArgs("640x360", "600k")).isEmpty());
    ASSERT_EQ(hds::fragmentsOf(*hds::parseBootstrap(liveBootstrap(2))).size(), 2);
    test::FileServer server(test::clipDirectory());
    QFile manifest(test::clipDirectory() + "/hds-hi/live.f4m");
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write(R"(<manifest><streamType>live</streamType>
        <bootstrapInfo profile="named" id="b" url="live.abst"/>
        <media url="stream0" bitrate="600" bootstrapInfoId="b"/></manifest>)");
    manifest.close();
    server.overrideName = "hds-hi/live.abst";
    server.overrideBody = liveBootstrap(1);
    auto* source = new HdsSource(*player, network);
    source->start(server.url("hds-hi/live.f4m"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return source->currentMedia() == 0; }));
    EXPECT_TRUE(player->isLive());
    EXPECT_FALSE(player->canSeek());
    // The second fragment appears.
    server.overrideBody = liveBootstrap(2);
    ASSERT_TRUE(test::playUntil(clock, *player, [&] { return completed(); }, 60'000, [&] { return !source->active(); }));
    ASSERT_GE(sink->frames.size(), 45);
    EXPECT_NEAR(sink->frames.back().ptsMs, 1960, 100);
    EXPECT_NEAR(sink->toneFrequency(), test::kToneHz, 5);
}
