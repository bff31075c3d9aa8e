#include "platform/media/Flv.h"
#include "platform/media/MediaTestSupport.h"

#include "platform/amf/Amf0Writer.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vx::platform;
using namespace vx::platform::media;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

QByteArray tagBytes(quint8 type, quint32 ts, const QByteArray& body)
{
    QByteArray t;
    t.append(char(type));
    t.append(char(body.size() >> 16)).append(char(body.size() >> 8)).append(char(body.size()));
    t.append(char(ts >> 16)).append(char(ts >> 8)).append(char(ts)).append(char(ts >> 24));
    t.append(3, '\0');
    t.append(body);
    const quint32 prev = quint32(body.size() + 11);
    t.append(char(prev >> 24)).append(char(prev >> 16)).append(char(prev >> 8)).append(char(prev));
    return t;
}

const QByteArray kHeader = hex("464c5601050000000900000000");

} // namespace

// A file made by ffmpeg reads as the same tags whether it arrives whole or a
// byte at a time; its metadata and both sequence headers come first.
TEST(FlvDemuxer, ReadsAFileTheSameInAnySlicing)
{
    const QString path = test::makeClip("slicing.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(path.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    QList<FlvTag> whole, sliced;
    FlvDemuxer a, b;
    a.onTag = [&](FlvTag t) { whole.append(std::move(t)); };
    b.onTag = [&](FlvTag t) { sliced.append(std::move(t)); };
    ASSERT_TRUE(a.feed(bytes));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ASSERT_TRUE(b.feed(QByteArrayView(bytes).sliced(i, 1)));
    EXPECT_TRUE(b.atTagBoundary());
    EXPECT_TRUE(a.hasAudio() && a.hasVideo());

    ASSERT_EQ(whole.size(), sliced.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(whole[i].type, sliced[i].type);
        EXPECT_EQ(whole[i].timestamp, sliced[i].timestamp);
        EXPECT_EQ(whole[i].payload, sliced[i].payload);
    }
    ASSERT_GT(whole.size(), 100);
    ASSERT_EQ(whole[0].type, FlvTag::Script);
    const auto meta = parseScriptData(whole[0].payload);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->name, "onMetaData");
    double duration = 0;
    for (const auto& [k, v] : meta->value.array()->assoc)
        if (k == "duration")
            duration = v.toDouble();
    EXPECT_NEAR(duration, 2.0, 0.1);

    bool avcConfig = false, aacConfig = false;
    for (const FlvTag& t : whole.mid(1, 2)) {
        if (t.type == FlvTag::Video)
            avcConfig = parseVideoHeader(t.payload)->sequenceHeader;
        if (t.type == FlvTag::Audio)
            aacConfig = parseAudioHeader(t.payload)->sequenceHeader;
    }
    EXPECT_TRUE(avcConfig && aacConfig);
}

// Broken or hostile streams stop the demuxer with a reason, before it keeps
// any of the bytes an oversized size announces.
TEST(FlvDemuxer, RefusesBrokenAndHostileStreams)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"not FLV", hex("4d5034010500000009"), "not an FLV stream"},
        {"version 2", hex("464c5602050000000900000000"), "version 2"},
        {"header size beyond its bound", hex("464c5601057fffffff"), "header size 2147483647 out of bounds"},
        {"header size below 9", hex("464c56010500000003"), "header size 3"},
        {"tag of 16 MiB", kHeader + hex("09ffffff0000000000000000") + "x", "exceeds the bound"},
        {"encrypted tag", kHeader + hex("29000001000000000000000000000000"), "encrypted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlvDemuxer d;
        int tags = 0;
        d.onTag = [&](FlvTag) { ++tags; };
        EXPECT_FALSE(d.feed(c.bytes));
        EXPECT_TRUE(d.error().contains(QLatin1String(c.error))) << d.error().toStdString();
        EXPECT_EQ(tags, 0);
        EXPECT_FALSE(d.feed(tagBytes(FlvTag::Audio, 0, "x"))); // stays broken
    }
}

// HDS fragments carry tags without the file header.
TEST(FlvDemuxer, ReadsBareTagsWhenToldThereIsNoHeader)
{
    FlvDemuxer d(FlvDemuxer::Start::Tags);
    QList<FlvTag> tags;
    d.onTag = [&](FlvTag t) { tags.append(std::move(t)); };
    // A timestamp beyond 24 bits uses the extension byte.
    ASSERT_TRUE(d.feed(tagBytes(FlvTag::Video, 0x12345678, hex("1701000000aa")) + tagBytes(FlvTag::Audio, 7, hex("af01bb"))));
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0].timestamp, 0x12345678u);
    EXPECT_EQ(tags[0].payload, hex("1701000000aa"));
    EXPECT_EQ(tags[1].type, FlvTag::Audio);
}

// The codec fields of audio and video tags, the fixed rates included.
TEST(FlvHeaders, ReadTheCodecFields)
{
    const struct {
        QByteArray bytes;
        quint8 format;
        int rate, bits, channels;
        bool config;
        int headerSize;
    } audio[] = {
        {hex("af00"), FlvAudioHeader::Aac, 44100, 16, 2, true, 2},
        {hex("af01"), FlvAudioHeader::Aac, 44100, 16, 2, false, 2},
        {hex("2e"), FlvAudioHeader::Mp3, 44100, 16, 1, false, 1},
        {hex("3a"), FlvAudioHeader::PcmLittleEndian, 22050, 16, 1, false, 1},
        {hex("38"), FlvAudioHeader::PcmLittleEndian, 22050, 8, 1, false, 1},
        {hex("46"), FlvAudioHeader::Nellymoser16k, 16000, 16, 1, false, 1},
        {hex("b6"), FlvAudioHeader::Speex, 16000, 16, 1, false, 1},
        {hex("72"), FlvAudioHeader::G711ALaw, 8000, 16, 1, false, 1},
    };
    for (const auto& c : audio) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const auto h = parseAudioHeader(c.bytes);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->format, c.format);
        EXPECT_EQ(h->sampleRate, c.rate);
        EXPECT_EQ(h->sampleBits, c.bits);
        EXPECT_EQ(h->channels, c.channels);
        EXPECT_EQ(h->sequenceHeader, c.config);
        EXPECT_EQ(h->headerSize, c.headerSize);
    }
    EXPECT_FALSE(parseAudioHeader(hex("af"))); // AAC without its packet type

    const struct {
        QByteArray bytes;
        quint8 codec;
        bool key, config, command;
        int composition;
    } video[] = {
        {hex("1700000000"), FlvVideoHeader::Avc, true, true, false, 0},
        {hex("2701000050"), FlvVideoHeader::Avc, false, false, false, 80},
        {hex("2701ffffd8"), FlvVideoHeader::Avc, false, false, false, -40},
        {hex("22"), FlvVideoHeader::SorensonH263, false, false, false, 0},
        {hex("14"), FlvVideoHeader::Vp6, true, false, false, 0},
        {hex("57"), FlvVideoHeader::Avc, false, false, true, 0},
    };
    for (const auto& c : video) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const auto h = parseVideoHeader(c.bytes);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->codec, c.codec);
        EXPECT_EQ(h->isKeyFrame(), c.key);
        EXPECT_EQ(h->sequenceHeader, c.config);
        EXPECT_EQ(h->isCommand(), c.command);
        EXPECT_EQ(h->compositionTimeMs, c.composition);
    }
    EXPECT_FALSE(parseVideoHeader(hex("1701")));
}

// Script tags decode with the AMF0 codec; what is no name and value is dropped.
TEST(FlvScriptData, DecodesNameAndValue)
{
    auto cue = std::make_shared<amf::Object>();
    cue->dynamic = true;
    cue->members = {{"name", amf::Value("chapter")}, {"time", amf::Value(1.5)}};
    const QByteArray payload = amf::encodeAmf0(amf::Value("onCuePoint")) + amf::encodeAmf0(amf::Value(cue));
    const auto d = parseScriptData(payload);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "onCuePoint");
    EXPECT_EQ(d->value.object()->member("name").toString(), "chapter");

    EXPECT_FALSE(parseScriptData(amf::encodeAmf0(amf::Value(2.0))));
    EXPECT_FALSE(parseScriptData(payload.left(payload.size() - 3)));
    EXPECT_TRUE(parseScriptData(amf::encodeAmf0(amf::Value("onEmpty"))));
}
