// Records what a player presents, so that tests can check playback: each
// picture's size, time and probe pixel, the sound written, and the data
// messages with the clock time at which they came.
#pragma once

#include "platform/media/Decoder.h"

#include <QImage>
#include <QObject>
#include <QPoint>

namespace vx::platform::media {

class MediaPlayer;

class RecordingSink : public QObject {
    Q_OBJECT
public:
    struct Frame {
        QSize size;
        qint64 ptsMs = 0;
        QRgb probe = 0;
    };
    struct Message {
        QString name;
        amf::Value value;
        double atSeconds = 0; // the player's time when it came
    };

    RecordingSink(MediaPlayer& player, QPoint probe);

    QList<Frame> frames;
    QImage firstImage;
    QByteArray pcm; // 16-bit interleaved, as written to the output
    int sampleRate = 0;
    int channels = 0;
    QList<Message> messages;

    // Seconds of sound recorded.
    double soundSeconds() const;
    // The frequency of a pure tone in the first channel, from its zero crossings.
    double toneFrequency() const;

private:
    QPoint _probe;
};

} // namespace vx::platform::media
