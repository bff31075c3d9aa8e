// Decoding of compressed audio and video into what the GUI thread shows and
// plays: RGB32 pictures and 16-bit interleaved PCM. Not thread-safe: one
// decode thread owns a decoder.
#pragma once

#include "platform/media/Flv.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AVCodecParameters;
struct AVPacket;

namespace vx::platform::media {

enum class Track : quint8 { Video, Audio };

// One compressed unit as FLV carries it, with the tag's codec fields.
struct ElementaryPacket {
    Track track = Track::Video;
    quint8 flvCodec = 0; // video codec id or audio sound format
    int sampleRate = 0;
    int channels = 0;
    int sampleBits = 16;
    bool config = false; // the data is the codec configuration (AVC or AAC sequence header)
    bool keyFrame = false;
    qint64 dtsMs = 0;
    qint64 ptsMs = 0;
    QByteArray data;
};

// The packet an audio or video tag carries; nothing for script tags, command
// frames, the end of an AVC sequence and malformed tags.
std::optional<ElementaryPacket> packetFromTag(const FlvTag& tag);

struct VideoFrame {
    QImage image; // Format_RGB32
    qint64 ptsMs = 0;
};

struct AudioChunk {
    QByteArray pcm; // signed 16-bit, interleaved
    int sampleRate = 0;
    int channels = 0;
    qint64 ptsMs = 0;
    qint64 frames() const { return channels > 0 ? pcm.size() / (2 * channels) : 0; }
    qint64 durationMs() const { return sampleRate > 0 ? frames() * 1000 / sampleRate : 0; }
};

class Decoder {
public:
    // Pictures beyond this in either direction are refused, not converted.
    static constexpr int kMaxDimension = 8192;

    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::function<void(VideoFrame)> onVideo;
    std::function<void(AudioChunk)> onAudio;

    // FLV packets: a configuration packet (re)opens the track's codec, as
    // does a change of codec or audio format.
    void decode(const ElementaryPacket& packet);

    // Packets read by libavformat, on the stream's time base.
    bool configure(Track track, const AVCodecParameters* parameters, int timeBaseNum, int timeBaseDen);
    void decode(Track track, AVPacket* packet);

    // Hands out the pictures and sound the codecs still hold (end of input).
    void drain();
    // Drops what the codecs hold (after a seek); the configuration stays.
    void flush();
    // Codec names of the open tracks, empty when none ("h264", "aac").
    QString codecName(Track track) const;
    // The last failure to open or decode, for the log.
    const QString& lastError() const { return _lastError; }

private:
    struct TrackState;
    void receive(Track track);
    TrackState& state(Track track);

    std::unique_ptr<TrackState> _video;
    std::unique_ptr<TrackState> _audio;
    QString _lastError;
};

} // namespace vx::platform::media
