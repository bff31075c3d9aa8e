#include "platform/media/Flv.h"

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/AmfError.h"

namespace vx::platform::media {

namespace {

quint32 u24(const char* p)
{
    return (quint32(quint8(p[0])) << 16) | (quint32(quint8(p[1])) << 8) | quint32(quint8(p[2]));
}

quint32 u32(const char* p)
{
    return (u24(p) << 8) | quint32(quint8(p[3]));
}

constexpr int kFileHeaderSize = 9;
constexpr int kTagHeaderSize = 11;
constexpr int kPreviousTagSize = 4;
// Real files have a 9-byte header; a larger one only pads.
constexpr quint32 kMaxFileHeaderSize = 4096;

} // namespace

std::optional<FlvAudioHeader> parseAudioHeader(QByteArrayView payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    const quint8 b = quint8(payload[0]);
    FlvAudioHeader h;
    h.format = b >> 4;
    static constexpr int rates[] = {5512, 11025, 22050, 44100};
    h.sampleRate = rates[(b >> 2) & 3];
    h.sampleBits = (b & 2) ? 16 : 8;
    h.channels = (b & 1) ? 2 : 1;
    switch (h.format) {
    case FlvAudioHeader::Nellymoser16k: h.sampleRate = 16000; h.channels = 1; break;
    case FlvAudioHeader::Nellymoser8k:
    case FlvAudioHeader::Mp3_8k:
    case FlvAudioHeader::G711ALaw:
    case FlvAudioHeader::G711MuLaw: h.sampleRate = 8000; break;
    case FlvAudioHeader::Speex: h.sampleRate = 16000; h.channels = 1; break;
    case FlvAudioHeader::Aac:
        if (payload.size() < 2)
            return std::nullopt;
        h.sequenceHeader = payload[1] == 0;
        h.headerSize = 2;
        break;
    default: break;
    }
    return h;
}

std::optional<FlvVideoHeader> parseVideoHeader(QByteArrayView payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    FlvVideoHeader h;
    h.frameType = quint8(payload[0]) >> 4;
    h.codec = quint8(payload[0]) & 0x0f;
    if (h.codec == FlvVideoHeader::Avc && !h.isCommand()) {
        if (payload.size() < 5)
            return std::nullopt;
        h.sequenceHeader = payload[1] == 0;
        h.endOfSequence = payload[1] == 2;
        qint32 ct = qint32(u24(payload.data() + 2));
        if (ct & 0x800000)
            ct -= 0x1000000;
        h.compositionTimeMs = ct;
        h.headerSize = 5;
    }
    return h;
}

std::optional<ScriptData> parseScriptData(QByteArrayView payload)
{
    try {
        amf::Amf0Reader reader(payload);
        const amf::Value name = reader.readValue();
        if (name.kind() != amf::Value::Kind::String)
            return std::nullopt;
        ScriptData d{name.toString(), {}};
        if (!reader.atEnd())
            d.value = reader.readValue();
        return d;
    } catch (const amf::DecodeError&) {
        return std::nullopt;
    }
}

QList<FlvTag> SeekGate::pass(FlvTag tag)
{
    if (_targetMs < 0)
        return {std::move(tag)};
    const auto video = tag.type == FlvTag::Video ? parseVideoHeader(tag.payload) : std::nullopt;
    const auto audio = tag.type == FlvTag::Audio ? parseAudioHeader(tag.payload) : std::nullopt;
    if ((video && video->sequenceHeader) || (audio && audio->sequenceHeader))
        return {std::move(tag)};
    if (qint64(tag.timestamp) < _targetMs) {
        if (video && video->isKeyFrame())
            _held.clear();
        // Data before the target was delivered before the seek.
        if (tag.type != FlvTag::Script)
            _held.append(std::move(tag));
        return {};
    }
    QList<FlvTag> out = std::move(_held);
    out.append(std::move(tag));
    _held.clear();
    _targetMs = -1;
    return out;
}

FlvDemuxer::FlvDemuxer(Start start)
    : _state(start == Start::FileHeader ? State::FileHeader : State::TagHeader)
{
}

bool FlvDemuxer::fail(const QString& why)
{
    _error = why;
    _buffer.clear();
    return false;
}

bool FlvDemuxer::feed(QByteArrayView bytes)
{
    if (failed())
        return false;
    qsizetype at = 0;
    // Takes up to `need` bytes into the buffer; true once it holds them.
    auto gather = [&](qsizetype need) {
        const qsizetype take = std::min(need - _buffer.size(), bytes.size() - at);
        _buffer.append(bytes.data() + at, take);
        at += take;
        return _buffer.size() == need;
    };
    while (at < bytes.size()) {
        switch (_state) {
        case State::FileHeader: {
            if (!gather(kFileHeaderSize))
                return true;
            if (!_buffer.startsWith("FLV"))
                return fail(QStringLiteral("not an FLV stream"));
            if (_buffer[3] != 1)
                return fail(QStringLiteral("FLV version %1 is not supported").arg(int(_buffer[3])));
            _hasAudio = _buffer[4] & 4;
            _hasVideo = _buffer[4] & 1;
            const quint32 size = u32(_buffer.constData() + 5);
            if (size < kFileHeaderSize || size > kMaxFileHeaderSize)
                return fail(QStringLiteral("FLV header size %1 out of bounds").arg(size));
            _skip = size - kFileHeaderSize + kPreviousTagSize;
            _buffer.clear();
            _state = State::HeaderPadding;
            break;
        }
        case State::HeaderPadding: {
            const qsizetype take = std::min<qsizetype>(_skip, bytes.size() - at);
            at += take;
            _skip -= quint32(take);
            if (_skip == 0)
                _state = State::TagHeader;
            break;
        }
        case State::TagHeader: {
            if (!gather(kTagHeaderSize))
                return true;
            const char* p = _buffer.constData();
            const quint8 flags = quint8(p[0]);
            if (flags & 0x20)
                return fail(QStringLiteral("encrypted FLV tags are not supported"));
            _pending = FlvTag{};
            _pending.type = flags & 0x1f;
            _pendingSize = u24(p + 1);
            _pending.timestamp = u24(p + 4) | (quint32(quint8(p[7])) << 24);
            if (_pendingSize > kMaxTagSize)
                return fail(QStringLiteral("FLV tag of %1 bytes exceeds the bound").arg(_pendingSize));
            _buffer.clear();
            _state = State::TagBody;
            break;
        }
        case State::TagBody: {
            // The body and the size of the tag that follows it. The buffer
            // grows only with bytes that arrived.
            if (!gather(qsizetype(_pendingSize) + kPreviousTagSize))
                return true;
            _buffer.truncate(_pendingSize);
            _pending.payload = std::move(_buffer);
            _buffer = QByteArray();
            _state = State::TagHeader;
            if (onTag)
                onTag(std::move(_pending));
            if (failed())
                return false;
            break;
        }
        }
    }
    return true;
}

} // namespace vx::platform::media
