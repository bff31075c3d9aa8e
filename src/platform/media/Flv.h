// FLV: the file header, tags and the headers inside audio, video and script
// tags. Every source that speaks FLV (HTTP files, RTMP, HDS fragments) hands
// the player tags of this form.
#pragma once

#include "platform/amf/Value.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vx::platform::media {

struct FlvTag {
    enum Type : quint8 { Audio = 8, Video = 9, Script = 18 };
    quint8 type = 0;
    quint32 timestamp = 0; // milliseconds
    QByteArray payload;
};

// The first byte (and for AAC the second) of an audio tag.
struct FlvAudioHeader {
    enum Format : quint8 {
        PcmPlatform = 0, Adpcm = 1, Mp3 = 2, PcmLittleEndian = 3, Nellymoser16k = 4, Nellymoser8k = 5,
        Nellymoser = 6, G711ALaw = 7, G711MuLaw = 8, Aac = 10, Speex = 11, Mp3_8k = 14
    };
    quint8 format = 0;
    int sampleRate = 0; // what the header says, corrected for the formats with a fixed rate
    int sampleBits = 16;
    int channels = 1;
    bool sequenceHeader = false; // AAC AudioSpecificConfig
    int headerSize = 1;          // bytes before the codec's data
};

// The first bytes of a video tag.
struct FlvVideoHeader {
    enum Codec : quint8 { SorensonH263 = 2, ScreenVideo = 3, Vp6 = 4, Vp6Alpha = 5, ScreenVideo2 = 6, Avc = 7 };
    quint8 frameType = 0; // 1 key, 2 inter, 3 disposable, 4 generated key, 5 info/command
    quint8 codec = 0;
    bool sequenceHeader = false; // AVCDecoderConfigurationRecord
    bool endOfSequence = false;
    qint32 compositionTimeMs = 0;
    int headerSize = 1;
    bool isKeyFrame() const { return frameType == 1 || frameType == 4; }
    bool isCommand() const { return frameType == 5; }
};

std::optional<FlvAudioHeader> parseAudioHeader(QByteArrayView payload);
std::optional<FlvVideoHeader> parseVideoHeader(QByteArrayView payload);

// A script tag: an AMF0 name (onMetaData, onCuePoint, ...) and its argument.
struct ScriptData {
    QString name;
    amf::Value value;
};
// Nothing when the payload is no AMF0 name and value.
std::optional<ScriptData> parseScriptData(QByteArrayView payload);

// Reads an FLV byte stream as it arrives, in any slicing, and hands on each
// complete tag. Sizes are checked before the bytes they announce are kept, so
// a hostile stream cannot make it buffer more than one bounded tag.
class FlvDemuxer {
public:
    // A tag body larger than this is an error (the field allows 16 MiB).
    static constexpr quint32 kMaxTagSize = 8 * 1024 * 1024;

    enum class Start { FileHeader, Tags };
    explicit FlvDemuxer(Start start = Start::FileHeader);

    std::function<void(FlvTag)> onTag;

    // False once the stream is broken; error() then says why and the rest
    // of the input is ignored.
    bool feed(QByteArrayView bytes);
    bool failed() const { return !_error.isEmpty(); }
    const QString& error() const { return _error; }

    // From the file header; both true until it is read.
    bool hasAudio() const { return _hasAudio; }
    bool hasVideo() const { return _hasVideo; }
    // Everything consumed ends on a tag boundary.
    bool atTagBoundary() const { return _buffer.isEmpty() && _state == State::TagHeader; }

private:
    enum class State { FileHeader, HeaderPadding, TagHeader, TagBody };
    bool fail(const QString& why);

    State _state;
    QByteArray _buffer;
    quint32 _skip = 0;
    FlvTag _pending;
    quint32 _pendingSize = 0;
    bool _hasAudio = true;
    bool _hasVideo = true;
    QString _error;
};

// Sources that seek by reading from an earlier point (a file from its start,
// a fragment from its first tag) pass their tags through this: configuration
// goes on at once, the rest is held until the target, and then the tags from
// the last keyframe before it go on, so that decoding starts there.
class SeekGate {
public:
    void seekTo(qint64 ms) { _targetMs = ms; _held.clear(); }
    bool active() const { return _targetMs >= 0; }
    // The tags to hand on now, for this one.
    QList<FlvTag> pass(FlvTag tag);

private:
    qint64 _targetMs = -1;
    QList<FlvTag> _held;
};

} // namespace vx::platform::media
