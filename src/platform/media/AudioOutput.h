// Where the player's sound goes. The output is the player's master clock:
// the time it has played is the media time.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace vx::platform::media {

class AudioOutput {
public:
    virtual ~AudioOutput();

    // A new run of sound in this format (signed 16-bit); played time restarts at 0.
    virtual void start(int sampleRate, int channels) = 0;
    virtual void stop() = 0;
    // Bytes it takes now without blocking.
    virtual qint64 bytesFree() = 0;
    // Takes up to bytesFree() bytes; answers how many it took.
    virtual qint64 write(const char* data, qint64 size) = 0;
    // Microseconds of sound played since start().
    virtual qint64 playedUs() = 0;
    // Microseconds of sound written since start().
    virtual qint64 writtenUs() const = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void setVolume(double volume) = 0; // 0 silent to 1 full
};

// Plays nothing and keeps time on the scheduler's clock, so that playback
// runs where there is no sound device and on a test's virtual clock.
class SilentAudioOutput : public AudioOutput {
public:
    // How much sound it holds ahead of what it has played.
    static constexpr qint64 kBufferUs = 500'000;

    void start(int sampleRate, int channels) override;
    void stop() override;
    qint64 bytesFree() override;
    qint64 write(const char* data, qint64 size) override;
    qint64 playedUs() override;
    qint64 writtenUs() const override;
    void suspend() override;
    void resume() override;
    void setVolume(double volume) override { _volume = volume; }
    double volume() const { return _volume; }

private:
    void advance();

    int _bytesPerSecond = 0;
    qint64 _writtenBytes = 0;
    qint64 _playedUs = 0;
    qint64 _lastMs = 0;
    bool _running = false;
    double _volume = 1;
};

// A QAudioSink on the default output device, or the silent output when there
// is no device (headless machines, CI).
std::unique_ptr<AudioOutput> createAudioOutput();

} // namespace vx::platform::media
