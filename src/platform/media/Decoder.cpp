#include "platform/media/Decoder.h"

#include "platform/media/PictureConversion.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>

}

#include <algorithm>
#include <atomic>
#include <thread>

namespace vx::platform::media {

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

AVCodecID videoCodec(quint8 id)
{
    switch (id) {
    case FlvVideoHeader::SorensonH263: return AV_CODEC_ID_FLV1;
    case FlvVideoHeader::ScreenVideo: return AV_CODEC_ID_FLASHSV;
    case FlvVideoHeader::Vp6: return AV_CODEC_ID_VP6F;
    case FlvVideoHeader::Vp6Alpha: return AV_CODEC_ID_VP6A;
    case FlvVideoHeader::ScreenVideo2: return AV_CODEC_ID_FLASHSV2;
    case FlvVideoHeader::Avc: return AV_CODEC_ID_H264;
    default: return AV_CODEC_ID_NONE;
    }
}

AVCodecID audioCodec(quint8 format, int bits)
{
    switch (format) {
    case FlvAudioHeader::PcmPlatform:
    case FlvAudioHeader::PcmLittleEndian: return bits == 8 ? AV_CODEC_ID_PCM_U8 : AV_CODEC_ID_PCM_S16LE;
    case FlvAudioHeader::Adpcm: return AV_CODEC_ID_ADPCM_SWF;
    case FlvAudioHeader::Mp3:
    case FlvAudioHeader::Mp3_8k: return AV_CODEC_ID_MP3;
    case FlvAudioHeader::Nellymoser16k:
    case FlvAudioHeader::Nellymoser8k:
    case FlvAudioHeader::Nellymoser: return AV_CODEC_ID_NELLYMOSER;
    case FlvAudioHeader::G711ALaw: return AV_CODEC_ID_PCM_ALAW;
    case FlvAudioHeader::G711MuLaw: return AV_CODEC_ID_PCM_MULAW;
    case FlvAudioHeader::Aac: return AV_CODEC_ID_AAC;
    case FlvAudioHeader::Speex: return AV_CODEC_ID_SPEEX;
    default: return AV_CODEC_ID_NONE;
    }
}

} // namespace

std::optional<ElementaryPacket> packetFromTag(const FlvTag& tag)
{
    ElementaryPacket p;
    p.dtsMs = tag.timestamp;
    p.ptsMs = tag.timestamp;
    if (tag.type == FlvTag::Video) {
        const auto h = parseVideoHeader(tag.payload);
        if (!h || h->isCommand() || h->endOfSequence)
            return std::nullopt;
        p.track = Track::Video;
        p.flvCodec = h->codec;
        p.config = h->sequenceHeader;
        p.keyFrame = h->isKeyFrame();
        p.ptsMs = qint64(tag.timestamp) + h->compositionTimeMs;
        p.data = tag.payload.mid(h->headerSize);
    } else if (tag.type == FlvTag::Audio) {
        const auto h = parseAudioHeader(tag.payload);
        if (!h)
            return std::nullopt;
        p.track = Track::Audio;
        p.flvCodec = h->format;
        p.sampleRate = h->sampleRate;
        p.channels = h->channels;
        p.sampleBits = h->sampleBits;
        p.config = h->sequenceHeader;
        p.keyFrame = true;
        p.data = tag.payload.mid(h->headerSize);
    } else {
        return std::nullopt;
    }
    if (p.data.isEmpty() && !p.config)
        return std::nullopt;
    return p;
}

struct Decoder::TrackState {
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    // What the codec was opened for, to see when FLV changes it.
    int flvCodec = -1;
    int sampleRate = 0;
    int channels = 0;
    int sampleBits = 0;
    QByteArray extradata;
    // Where the converters were made for.
    int swrRate = 0;
    int swrFormat = -1;
    AVChannelLayout swrLayout{};
    qint64 nextPtsMs = 0;
    // Pictures handed out before: one that nobody holds any more is written
    // again, so that playing does not allocate (and fault in) a picture's
    // memory for every frame. The picture to write is returned held by the
    // pool alone, so writing into it does not copy it.
    QList<QImage> pictures;
    quint32 nextPicture = 0;
    static constexpr int kPooledPictures = 16;

    QImage& picture(int width, int height)
    {
        for (QImage& image : pictures) {
            if (image.isDetached() && image.width() == width && image.height() == height) {
                // The other thread's last release of this picture happens before our writes.
                std::atomic_thread_fence(std::memory_order_acquire);
                return image;
            }
        }
        QImage image(width, height, QImage::Format_RGB32);
        if (pictures.size() < kPooledPictures) {
            pictures.append(std::move(image));
            return pictures.back();
        }
        QImage& slot = pictures[qsizetype(nextPicture++ % kPooledPictures)];
        slot = std::move(image);
        return slot;
    }

    TrackState() : frame(av_frame_alloc()), packet(av_packet_alloc()) {}
    ~TrackState()
    {
        close();
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    void close()
    {
        avcodec_free_context(&codec);
        sws_freeContext(sws);
        sws = nullptr;
        swr_free(&swr);
        av_channel_layout_uninit(&swrLayout);
        swrFormat = -1;
        flvCodec = -1;
    }
};

Decoder::Decoder()
    : _video(std::make_unique<TrackState>())
    , _audio(std::make_unique<TrackState>())
{
}

Decoder::~Decoder() = default;

Decoder::TrackState& Decoder::state(Track track)
{
    return track == Track::Video ? *_video : *_audio;
}

void Decoder::decode(const ElementaryPacket& p)
{
    TrackState& t = state(p.track);
    const bool audio = p.track == Track::Audio;
    const bool changed = t.flvCodec != p.flvCodec
        || (audio && (t.sampleRate != p.sampleRate || t.channels != p.channels || t.sampleBits != p.sampleBits)
            && p.flvCodec != FlvAudioHeader::Aac);
    if (p.config || changed || !t.codec) {
        // AVC and AAC cannot start before their sequence header.
        const bool needsConfig = audio ? p.flvCodec == FlvAudioHeader::Aac : p.flvCodec == FlvVideoHeader::Avc;
        if (!p.config && needsConfig)
            return;
        if (p.config && t.codec && !changed && t.extradata == p.data)
            return; // a repeated sequence header
        const AVCodecID id = audio ? audioCodec(p.flvCodec, p.sampleBits) : videoCodec(p.flvCodec);
        const AVCodec* codec = id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_decoder(id);
        t.close();
        if (!codec) {
            _lastError = QStringLiteral("no decoder for FLV %1 codec %2").arg(audio ? "audio" : "video").arg(p.flvCodec);
            return;
        }
        t.codec = avcodec_alloc_context3(codec);
        t.codec->pkt_timebase = AVRational{1, 1000};
        QByteArray extradata = p.config ? p.data : QByteArray();
        // VP6 in FLV puts its size adjustment in the first byte of each frame.
        if (!p.config && (id == AV_CODEC_ID_VP6F || id == AV_CODEC_ID_VP6A))
            extradata = p.data.left(1);
        if (!extradata.isEmpty()) {
            t.codec->extradata = static_cast<uint8_t*>(av_mallocz(size_t(extradata.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
            memcpy(t.codec->extradata, extradata.constData(), size_t(extradata.size()));
            t.codec->extradata_size = int(extradata.size());
        }
        if (audio && id != AV_CODEC_ID_AAC) {
            t.codec->sample_rate = p.sampleRate;
            av_channel_layout_default(&t.codec->ch_layout, p.channels);
        }
        const int rc = avcodec_open2(t.codec, codec, nullptr);
        if (rc < 0) {
            _lastError = QStringLiteral("cannot open %1: %2").arg(QString::fromUtf8(codec->name), avError(rc));
            t.close();
            return;
        }
        t.flvCodec = p.flvCodec;
        t.sampleRate = p.sampleRate;
        t.channels = p.channels;
        t.sampleBits = p.sampleBits;
        t.extradata = extradata;
        if (p.config)
            return;
    }
    av_packet_unref(t.packet);
    QByteArrayView data(p.data);
    if (t.codec->codec_id == AV_CODEC_ID_VP6F || t.codec->codec_id == AV_CODEC_ID_VP6A)
        data = data.sliced(1);
    if (data.isEmpty())
        return;
    if (av_new_packet(t.packet, int(data.size())) < 0)
        return;
    memcpy(t.packet->data, data.data(), size_t(data.size()));
    t.packet->pts = p.ptsMs;
    t.packet->dts = p.dtsMs;
    if (p.keyFrame)
        t.packet->flags |= AV_PKT_FLAG_KEY;
    const int rc = avcodec_send_packet(t.codec, t.packet);
    av_packet_unref(t.packet);
    if (rc < 0 && rc != AVERROR(EAGAIN)) {
        _lastError = QStringLiteral("decoding failed: %1").arg(avError(rc));
        return;
    }
    receive(p.track);
}

bool Decoder::configure(Track track, const AVCodecParameters* parameters, int timeBaseNum, int timeBaseDen)
{
    TrackState& t = state(track);
    t.close();
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) {
        _lastError = QStringLiteral("no decoder for %1").arg(QString::fromUtf8(avcodec_get_name(parameters->codec_id)));
        return false;
    }
    t.codec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(t.codec, parameters);
    t.codec->pkt_timebase = AVRational{timeBaseNum, timeBaseDen};
    // One thread decodes pictures up to 720p in real time at the least CPU;
    // larger ones get a few, each costing a picture of delay.
    t.codec->thread_count = track == Track::Video && parameters->width * parameters->height > 1280 * 720
        ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u))
        : 1;
    const int rc = avcodec_open2(t.codec, codec, nullptr);
    if (rc < 0) {
        _lastError = QStringLiteral("cannot open %1: %2").arg(QString::fromUtf8(codec->name), avError(rc));
        t.close();
        return false;
    }
    t.flvCodec = -2; // not from FLV
    return true;
}

void Decoder::decode(Track track, AVPacket* packet)
{
    TrackState& t = state(track);
    if (!t.codec)
        return;
    const int rc = avcodec_send_packet(t.codec, packet);
    if (rc < 0 && rc != AVERROR(EAGAIN)) {
        _lastError = QStringLiteral("decoding failed: %1").arg(avError(rc));
        return;
    }
    receive(track);
}

void Decoder::receive(Track track)
{
    TrackState& t = state(track);
    const AVRational ms{1, 1000};
    while (avcodec_receive_frame(t.codec, t.frame) == 0) {
        AVFrame* f = t.frame;
        const qint64 ts = f->best_effort_timestamp;
        qint64 ptsMs = ts == AV_NOPTS_VALUE ? t.nextPtsMs : av_rescale_q(ts, t.codec->pkt_timebase, ms);
        if (track == Track::Video) {
            if (f->width <= 0 || f->height <= 0 || f->width > kMaxDimension || f->height > kMaxDimension) {
                _lastError = QStringLiteral("picture of %1x%2 refused").arg(f->width).arg(f->height);
                av_frame_unref(f);
                continue;
            }
            QImage& picture = t.picture(f->width, f->height);
            bool converted = convertToRgb32(*f, picture);
            if (!converted) {
                // Same size in and out: the filter only samples the chroma of
                // full-width (4:4:4) pictures, where the fast one costs a third
                // of the others and differs from them by a few levels.
                t.sws = sws_getCachedContext(t.sws, f->width, f->height, AVPixelFormat(f->format), f->width,
                                             f->height, AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr, nullptr,
                                             nullptr);
                if (t.sws) {
                    uint8_t* dst[4] = {picture.bits(), nullptr, nullptr, nullptr};
                    int dstStride[4] = {int(picture.bytesPerLine()), 0, 0, 0};
                    sws_scale(t.sws, f->data, f->linesize, 0, f->height, dst, dstStride);
                    converted = true;
                }
            }
            if (converted) {
                VideoFrame out{picture, ptsMs};
                t.nextPtsMs = ptsMs + 40;
                if (onVideo)
                    onVideo(std::move(out));
            }
        } else {
            const int outChannels = std::min(f->ch_layout.nb_channels, 2);
            if (outChannels <= 0 || f->sample_rate <= 0) {
                av_frame_unref(f);
                continue;
            }
            if (!t.swr || t.swrRate != f->sample_rate || t.swrFormat != f->format
                || av_channel_layout_compare(&t.swrLayout, &f->ch_layout) != 0) {
                swr_free(&t.swr);
                AVChannelLayout outLayout{};
                av_channel_layout_default(&outLayout, outChannels);
                swr_alloc_set_opts2(&t.swr, &outLayout, AV_SAMPLE_FMT_S16, f->sample_rate, &f->ch_layout,
                                    AVSampleFormat(f->format), f->sample_rate, 0, nullptr);
                av_channel_layout_uninit(&outLayout);
                if (!t.swr || swr_init(t.swr) < 0) {
                    swr_free(&t.swr);
                    _lastError = QStringLiteral("cannot convert the audio format");
                    av_frame_unref(f);
                    continue;
                }
                t.swrRate = f->sample_rate;
                t.swrFormat = f->format;
                av_channel_layout_uninit(&t.swrLayout);
                av_channel_layout_copy(&t.swrLayout, &f->ch_layout);
            }
            const int capacity = swr_get_out_samples(t.swr, f->nb_samples);
            AudioChunk out{QByteArray(qsizetype(capacity) * 2 * outChannels, Qt::Uninitialized), f->sample_rate, outChannels, ptsMs};
            uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out.pcm.data())};
            const int n = swr_convert(t.swr, dst, capacity, const_cast<const uint8_t**>(reinterpret_cast<uint8_t* const*>(f->extended_data)), f->nb_samples);
            if (n > 0) {
                out.pcm.truncate(qsizetype(n) * 2 * outChannels);
                t.nextPtsMs = ptsMs + out.durationMs();
                if (onAudio)
                    onAudio(std::move(out));
            }
        }
        av_frame_unref(f);
    }
}

void Decoder::drain()
{
    for (Track track : {Track::Video, Track::Audio}) {
        TrackState& t = state(track);
        if (!t.codec)
            continue;
        if (avcodec_send_packet(t.codec, nullptr) == 0)
            receive(track);
        avcodec_flush_buffers(t.codec);
    }
}

void Decoder::flush()
{
    for (TrackState* t : {_video.get(), _audio.get()}) {
        if (t->codec)
            avcodec_flush_buffers(t->codec);
        if (t->swr) {
            swr_free(&t->swr);
            t->swrFormat = -1;
        }
    }
}

QString Decoder::codecName(Track track) const
{
    const TrackState& t = track == Track::Video ? *_video : *_audio;
    return t.codec ? QString::fromUtf8(t.codec->codec->name) : QString();
}

} // namespace vx::platform::media
