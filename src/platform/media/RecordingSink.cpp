#include "platform/media/RecordingSink.h"

#include "platform/media/MediaPlayer.h"

namespace vx::platform::media {

RecordingSink::RecordingSink(MediaPlayer& player, QPoint probe)
    : QObject(&player)
    , _probe(probe)
{
    connect(&player, &MediaPlayer::videoFrame, this, [this](const QImage& image, qint64 pts) {
        if (firstImage.isNull())
            firstImage = image;
        const QRgb probe = image.rect().contains(_probe) ? image.pixel(_probe) : 0;
        frames.append({image.size(), pts, probe});
    });
    connect(&player, &MediaPlayer::audioWritten, this, [this](const AudioChunk& chunk) {
        sampleRate = chunk.sampleRate;
        channels = chunk.channels;
        pcm.append(chunk.pcm);
    });
    connect(&player, &MediaPlayer::dataMessage, this, [this, &player](const QString& name, const amf::Value& value) {
        messages.append({name, value, player.currentTime()});
    });
}

double RecordingSink::soundSeconds() const
{
    return sampleRate > 0 && channels > 0 ? double(pcm.size()) / (2.0 * channels * sampleRate) : 0;
}

double RecordingSink::toneFrequency() const
{
    if (sampleRate <= 0 || channels <= 0)
        return 0;
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype n = pcm.size() / (2 * channels);
    // Crossings upward through zero; a small dead band keeps noise near zero out.
    constexpr int kBand = 200;
    int crossings = 0;
    qsizetype first = -1, last = -1;
    bool below = false;
    for (qsizetype i = 0; i < n; ++i) {
        const int v = s[i * channels];
        if (v < -kBand) {
            below = true;
        } else if (v > kBand && below) {
            below = false;
            if (first < 0)
                first = i;
            else
                ++crossings;
            last = i;
        }
    }
    if (crossings == 0 || last <= first)
        return 0;
    return double(crossings) * sampleRate / double(last - first);
}

} // namespace vx::platform::media
