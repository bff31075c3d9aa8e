#include "platform/rtmp/ChunkStream.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vx::platform::rtmp {

namespace {

quint32 be24(const uchar* p) { return (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | p[2]; }
quint32 be32(const uchar* p) { return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3]; }
quint32 le32(const uchar* p) { return (quint32(p[3]) << 24) | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0]; }

void putBe24(QByteArray& out, quint32 v)
{
    out.append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}
void putBe32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}
void putLe32(QByteArray& out, quint32 v)
{
    out.append(char(v)).append(char(v >> 8)).append(char(v >> 16)).append(char(v >> 24));
}

void putBasicHeader(QByteArray& out, int fmt, quint32 csid)
{
    if (csid < 64) {
        out.append(char((fmt << 6) | csid));
    } else if (csid < 320) {
        out.append(char(fmt << 6)).append(char(csid - 64));
    } else {
        const quint32 v = csid - 64;
        out.append(char((fmt << 6) | 1)).append(char(v & 0xFF)).append(char(v >> 8));
    }
}

[[noreturn]] void fail(const std::string& what) { throw ProtocolError("chunk stream: " + what); }

// The basic header: fmt and chunk stream id in one, two or three bytes.
struct BasicHeader {
    int fmt = 0;
    quint32 csid = 0;
    qsizetype size = 0; // 0 while its bytes are not all here
};

BasicHeader basicHeader(const uchar* p, qsizetype available)
{
    BasicHeader basic{p[0] >> 6, quint32(p[0] & 0x3F), 1};
    if (basic.csid == 0) {
        if (available < 2)
            return {};
        basic.csid = 64 + p[1];
        basic.size = 2;
    } else if (basic.csid == 1) {
        if (available < 3)
            return {};
        basic.csid = 64 + p[1] + 256 * quint32(p[2]);
        basic.size = 3;
    }
    return basic;
}

} // namespace

void ChunkReader::append(QByteArrayView bytes)
{
    if (_offset > 0 && _offset >= _buffer.size() / 2) {
        _buffer.remove(0, _offset);
        _offset = 0;
    }
    _buffer.append(bytes.data(), bytes.size());
}

void ChunkReader::setChunkSize(quint32 size)
{
    // The top bit must be zero; a size above the longest message is as good as that.
    if (size == 0 || (size & 0x80000000u))
        fail("invalid chunk size " + std::to_string(size));
    _chunkSize = std::min(size, MAX_CHUNK_SIZE);
}

void ChunkReader::abort(quint32 chunkStreamId)
{
    auto it = _streams.find(chunkStreamId);
    if (it == _streams.end() || !it->inMessage)
        return;
    _pending -= it->payload.size();
    it->payload = QByteArray();
    it->inMessage = false;
}

std::optional<Message> ChunkReader::next()
{
    for (;;) {
        const auto* p = reinterpret_cast<const uchar*>(_buffer.constData()) + _offset;
        const qsizetype available = _buffer.size() - _offset;
        if (available < 1)
            return std::nullopt;

        const BasicHeader basic = basicHeader(p, available);
        if (basic.size == 0)
            return std::nullopt;
        const int fmt = basic.fmt;
        const quint32 csid = basic.csid;
        qsizetype pos = basic.size;

        static constexpr int headerSizes[4] = {11, 7, 3, 0};
        if (available < pos + headerSizes[fmt])
            return std::nullopt;

        auto it = _streams.find(csid);
        const bool known = it != _streams.end() && it->known;
        const bool inMessage = known && it->inMessage;
        if (!known) {
            if (fmt != 0)
                fail("chunk stream " + std::to_string(csid) + " continues before its first full header");
            if (_streams.size() >= _limits.maxChunkStreams)
                fail("more than " + std::to_string(_limits.maxChunkStreams) + " chunk streams");
        }
        if (fmt != 3 && inMessage)
            fail("new message header inside an unfinished message on chunk stream " + std::to_string(csid));

        const uchar* h = p + pos;
        pos += headerSizes[fmt];
        quint32 tsField = 0;
        quint32 length = known ? it->length : 0;
        quint8 type = known ? it->type : 0;
        quint32 streamId = known ? it->streamId : 0;
        if (fmt <= 2)
            tsField = be24(h);
        if (fmt <= 1) {
            length = be24(h + 3);
            type = h[6];
        }
        if (fmt == 0)
            streamId = le32(h + 7);
        // The extended timestamp follows the header when the field is full,
        // and on a type 3 chunk when its chunk stream's last header had one.
        const bool extended = fmt <= 2 ? tsField == 0xFFFFFF : it->extended;
        if (extended) {
            if (available < pos + 4)
                return std::nullopt;
            tsField = be32(p + pos);
            pos += 4;
        }

        const quint32 have = inMessage ? quint32(it->payload.size()) : 0;
        const quint32 take = std::min(length - have, _chunkSize);
        if (available < pos + take)
            return std::nullopt;
        if (_pending + take > _limits.maxPendingBytes)
            fail("more than " + std::to_string(_limits.maxPendingBytes) + " bytes of unfinished messages");

        // The whole chunk is here: only now does the chunk stream change.
        if (!known)
            it = _streams.insert(csid, StreamState());
        StreamState& s = *it;
        if (!inMessage)
            beginMessage(s, fmt, {.tsField = tsField, .length = length, .type = type, .streamId = streamId, .extended = extended});
        s.payload.append(reinterpret_cast<const char*>(p + pos), take);
        _pending += take;
        _offset += pos + take;

        if (quint32(s.payload.size()) == s.length) {
            Message done{s.type, s.streamId, s.timestamp, std::move(s.payload)};
            _pending -= done.payload.size();
            s.payload = QByteArray();
            s.inMessage = false;
            return done;
        }
    }
}

void ChunkReader::beginMessage(StreamState& s, int fmt, const MessageHeader& header)
{
    switch (fmt) {
    case 0:
        s.timestamp = header.tsField;
        s.delta = header.tsField; // a type 3 message after this one advances by it
        break;
    case 1:
    case 2:
        s.delta = header.tsField;
        s.timestamp += header.tsField;
        break;
    default:
        s.timestamp += s.delta;
        break;
    }
    s.length = header.length;
    s.type = header.type;
    s.streamId = header.streamId;
    s.extended = header.extended;
    s.inMessage = true;
    s.known = true;
}

void ChunkWriter::setChunkSize(quint32 size)
{
    _chunkSize = std::clamp<quint32>(size, 1, MAX_CHUNK_SIZE);
}

QByteArray ChunkWriter::write(const Message& message, quint32 csid)
{
    if (csid < 2 || csid > MAX_CHUNK_STREAM_ID)
        throw std::invalid_argument("chunk stream id out of range");
    if (message.payload.size() > qsizetype(0xFFFFFF))
        throw std::invalid_argument("message longer than a chunk header can say");

    StreamState& s = _streams[csid];
    const auto length = quint32(message.payload.size());
    int fmt = 0;
    quint32 tsField = message.timestamp;
    if (s.known && s.streamId == message.streamId && message.timestamp >= s.timestamp) {
        const quint32 delta = message.timestamp - s.timestamp;
        tsField = delta;
        if (s.length != length || s.type != message.type)
            fmt = 1;
        else if (s.delta != delta)
            fmt = 2;
        else
            fmt = 3;
    }
    const bool extended = tsField >= 0xFFFFFF;
    const quint32 field = extended ? 0xFFFFFF : tsField;

    QByteArray out;
    out.reserve(message.payload.size() + 18 + message.payload.size() / _chunkSize * 8);
    putBasicHeader(out, fmt, csid);
    if (fmt <= 2)
        putBe24(out, field);
    if (fmt <= 1) {
        putBe24(out, length);
        out.append(char(message.type));
    }
    if (fmt == 0)
        putLe32(out, message.streamId);
    if (extended)
        putBe32(out, tsField);

    qsizetype offset = 0;
    for (;;) {
        const qsizetype take = std::min<qsizetype>(_chunkSize, message.payload.size() - offset);
        out.append(message.payload.constData() + offset, take);
        offset += take;
        if (offset >= message.payload.size())
            break;
        putBasicHeader(out, 3, csid);
        if (extended)
            putBe32(out, tsField);
    }

    // A type 3 header repeats the delta; after a type 0 header that is its timestamp.
    s.delta = tsField;
    s.known = true;
    s.timestamp = message.timestamp;
    s.length = length;
    s.type = message.type;
    s.streamId = message.streamId;
    return out;
}

} // namespace vx::platform::rtmp
