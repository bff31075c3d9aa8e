#include "platform/rtmp/ChunkStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx::platform::rtmp {
namespace {

QByteArray pattern(qsizetype n, char seed = 0)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(seed + i * 7);
    return b;
}

std::vector<Message> readAll(ChunkReader& reader, const QByteArray& bytes, qsizetype step)
{
    std::vector<Message> out;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reader.append(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)));
        while (auto m = reader.next())
            out.push_back(std::move(*m));
    }
    return out;
}

struct Sent {
    quint32 csid;
    Message message;
};

struct RoundTripCase {
    const char* name;
    quint32 chunkSize;
    std::vector<Sent> messages;
};

// Whatever the writer cuts, the reader puts together again, in any slicing
// of the bytes: the header forms, the three basic header lengths, extended
// timestamps (also on continuation chunks), empty and multi-chunk payloads.
TEST(ChunkStreamTest, RoundTripsMessages)
{
    const std::vector<RoundTripCase> cases = {
        {"one small command", 128, {{3, {20, 0, 0, pattern(40)}}}},
        {"empty payload", 128, {{3, {18, 1, 5, {}}}, {3, {18, 1, 5, {}}}}},
        {"exactly one chunk, then one byte more", 128,
         {{4, {9, 1, 0, pattern(128)}}, {4, {9, 1, 40, pattern(129)}}}},
        {"same size and spacing: type 3 headers", 128,
         {{4, {8, 1, 1000, pattern(300)}}, {4, {8, 1, 1020, pattern(300, 1)}}, {4, {8, 1, 1040, pattern(300, 2)}}}},
        {"two-byte and three-byte chunk stream ids", 100,
         {{63, {9, 1, 0, pattern(250)}}, {64, {9, 1, 0, pattern(250)}}, {319, {8, 2, 3, pattern(10)}},
          {320, {8, 2, 3, pattern(10)}}, {65599, {20, 0, 7, pattern(500)}}}},
        {"extended timestamps", 128,
         {{5, {9, 1, 0xFFFFFF, pattern(400)}}, {5, {9, 1, 0x1000010, pattern(400, 3)}},
          {5, {9, 1, 0xFFFFFFF0u, pattern(50)}}}},
        {"a delta that needs the extended field", 128, {{5, {9, 1, 10, pattern(20)}}, {5, {9, 1, 0x2000000, pattern(20)}}}},
        {"stream id change and time going back", 128,
         {{6, {9, 1, 500, pattern(20)}}, {6, {9, 2, 600, pattern(20)}}, {6, {9, 2, 100, pattern(20)}}}},
        {"large chunk size, large message", 65536, {{6, {9, 1, 0, pattern(200000)}}}},
        {"chunk size one", 1, {{3, {20, 0, 0, pattern(9)}}, {3, {20, 0, 1, pattern(3)}}}},
    };
    for (const auto& c : cases) {
        for (qsizetype step : {qsizetype(1), qsizetype(7), qsizetype(1 << 20)}) {
            SCOPED_TRACE(std::string(c.name) + ", slices of " + std::to_string(step));
            ChunkWriter writer;
            writer.setChunkSize(c.chunkSize);
            ChunkReader reader;
            reader.setChunkSize(c.chunkSize);
            QByteArray bytes;
            for (const auto& s : c.messages)
                bytes += writer.write(s.message, s.csid);
            const auto got = readAll(reader, bytes, step);
            ASSERT_EQ(got.size(), c.messages.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].type, c.messages[i].message.type) << i;
                EXPECT_EQ(got[i].streamId, c.messages[i].message.streamId) << i;
                EXPECT_EQ(got[i].timestamp, c.messages[i].message.timestamp) << i;
                EXPECT_EQ(got[i].payload, c.messages[i].message.payload) << i;
            }
            EXPECT_EQ(reader.pendingBytes(), 0);
        }
    }
}

// Bytes as a server puts them: a full header, then a type 2 header with a
// delta, then type 3 headers that repeat it; two chunk streams interleaved;
// a continuation chunk of an extended-timestamp message carrying the field.
TEST(ChunkStreamTest, ReadsHeaderFormsAsTheyComeFromAPeer)
{
    QByteArray in = QByteArray::fromHex(
        // csid 4, type 0: ts 1000, length 3, audio, stream 1 (little-endian)
        "04" "0003e8" "000003" "08" "01000000" "aabbcc"
        // csid 4, type 2: delta 20
        "84" "000014" "aabbcd"
        // csid 6, type 0: video of 130 bytes on stream 1, first chunk of 128
        "06" "000000" "000082" "09" "01000000");
    in += QByteArray(128, 'v');
    in += QByteArray::fromHex(
        // csid 4, type 3: same delta again, between the video's chunks
        "c4" "aabbce"
        // csid 6, type 3: the last 2 bytes of the video
        "c6" "7777"
        // csid 7, type 0 with extended timestamp 0x01000000, 130 bytes: both chunks carry the field
        "07" "ffffff" "000082" "09" "01000000" "01000000");
    in += QByteArray(128, 'x');
    in += QByteArray::fromHex("c7" "01000000" "7878");

    ChunkReader reader;
    const auto got = readAll(reader, in, 5);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].timestamp, 1000u);
    EXPECT_EQ(got[1].timestamp, 1020u);
    EXPECT_EQ(got[1].payload, QByteArray::fromHex("aabbcd"));
    EXPECT_EQ(got[2].timestamp, 1040u);
    EXPECT_EQ(got[2].type, 8);
    EXPECT_EQ(got[3].type, 9);
    EXPECT_EQ(got[3].payload, QByteArray(128, 'v') + "ww");
    EXPECT_EQ(got[4].timestamp, 0x01000000u);
    EXPECT_EQ(got[4].payload, QByteArray(128, 'x') + "xx");
}

// The writer compresses headers: type 0 first, type 3 for a repeat with the
// same spacing, type 1 when the length changes, type 2 when only the spacing does.
TEST(ChunkStreamTest, WriterPicksTheSmallestHeader)
{
    ChunkWriter w;
    auto fmt = [&](quint32 ts, qsizetype len) { return quint8(w.write({8, 1, ts, QByteArray(len, 'a')}, 4).at(0)) >> 6; };
    EXPECT_EQ(fmt(0, 10), 0);
    EXPECT_EQ(fmt(20, 10), 2);
    EXPECT_EQ(fmt(40, 10), 3);
    EXPECT_EQ(fmt(60, 11), 1);
    EXPECT_EQ(fmt(70, 11), 2);
    EXPECT_EQ(w.write({8, 2, 80, QByteArray(11, 'a')}, 4).at(0) >> 6, 0) << "another message stream";
}

// The peer gave up on a message after its first chunk: the next chunk on that
// chunk stream starts a new message, with a header relative to the dropped one.
TEST(ChunkStreamTest, AbortDropsTheUnfinishedMessage)
{
    ChunkWriter w;
    ChunkReader r;
    const QByteArray first = w.write({9, 1, 0, pattern(300)}, 4);
    r.append(first.first(12 + 128)); // one whole chunk
    EXPECT_FALSE(r.next());
    EXPECT_EQ(r.pendingBytes(), 128);
    r.abort(4);
    EXPECT_EQ(r.pendingBytes(), 0);
    r.append(w.write({9, 1, 5, pattern(10)}, 4));
    auto m = r.next();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->timestamp, 5u);
    EXPECT_EQ(m->payload, pattern(10));
}

struct HostileCase {
    const char* name;
    QByteArray bytes;
    ChunkReader::Limits limits;
};

// Input that breaks the protocol ends in ProtocolError, and what is held for
// unfinished messages never runs ahead of the bytes that came for them.
TEST(ChunkStreamTest, RejectsHostileInput)
{
    QByteArray manyStreams;
    for (int csid = 3; csid < 3 + 20; ++csid)
        manyStreams += char(csid) + QByteArray::fromHex("000000" "000001" "09" "01000000") + "z";
    QByteArray bigPending;
    for (int csid = 3; csid < 6; ++csid)
        bigPending += char(csid) + QByteArray::fromHex("000000" "0000ff" "09" "01000000") + QByteArray(128, 'p');

    const std::vector<HostileCase> cases = {
        {"type 1 header on a new chunk stream", QByteArray::fromHex("44" "000000" "000001" "09" "00"), {}},
        {"type 3 header on a new chunk stream", QByteArray::fromHex("c5" "00"), {}},
        {"a new message inside an unfinished one",
         QByteArray::fromHex("04" "000000" "0000ff" "09" "01000000") + QByteArray(128, 'a') + QByteArray::fromHex("04" "000000" "000001" "09" "01000000" "00"),
         {}},
        {"too many chunk streams", manyStreams, {8, 1 << 20}},
        {"too many bytes of unfinished messages", bigPending, {256, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChunkReader r(c.limits);
        r.append(c.bytes);
        EXPECT_THROW(
            {
                while (r.next()) {
                }
            },
            ProtocolError);
    }

    ChunkReader r;
    EXPECT_THROW(r.setChunkSize(0), ProtocolError);
    EXPECT_THROW(r.setChunkSize(0x80000000u), ProtocolError);
    r.setChunkSize(0x7FFFFFFF);
    EXPECT_EQ(r.chunkSize(), MAX_CHUNK_SIZE);

    // A message that claims the longest length holds only what has arrived.
    ChunkReader big;
    big.setChunkSize(MAX_CHUNK_SIZE);
    big.append(QByteArray::fromHex("04" "000000" "ffffff" "09" "01000000") + QByteArray(1000, 'q'));
    EXPECT_FALSE(big.next());
    EXPECT_EQ(big.pendingBytes(), 0) << "a chunk is taken only once it is whole";
}

} // namespace
} // namespace vx::platform::rtmp
