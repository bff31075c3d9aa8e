#include "platform/media/AudioOutput.h"

#include "platform/runtime/Scheduler.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace vx::platform::media {

using runtime::scheduler;

AudioOutput::~AudioOutput() = default;

void SilentAudioOutput::start(int sampleRate, int channels)
{
    _bytesPerSecond = sampleRate * channels * 2;
    _writtenBytes = 0;
    _playedUs = 0;
    _lastMs = scheduler().currentTimeMs();
    _running = true;
}

void SilentAudioOutput::stop()
{
    advance();
    _running = false;
}

void SilentAudioOutput::advance()
{
    const qint64 now = scheduler().currentTimeMs();
    if (_running)
        _playedUs = std::min(writtenUs(), _playedUs + (now - _lastMs) * 1000);
    _lastMs = now;
}

qint64 SilentAudioOutput::writtenUs() const
{
    return _bytesPerSecond > 0 ? _writtenBytes * 1'000'000 / _bytesPerSecond : 0;
}

qint64 SilentAudioOutput::bytesFree()
{
    if (_bytesPerSecond <= 0)
        return 0;
    advance();
    const qint64 aheadUs = writtenUs() - _playedUs;
    return std::max<qint64>(0, (kBufferUs - aheadUs) * _bytesPerSecond / 1'000'000) & ~qint64(3);
}

qint64 SilentAudioOutput::write(const char*, qint64 size)
{
    const qint64 taken = std::min(size, bytesFree());
    _writtenBytes += taken;
    return taken;
}

qint64 SilentAudioOutput::playedUs()
{
    advance();
    return _playedUs;
}

void SilentAudioOutput::suspend()
{
    advance();
    _running = false;
}

void SilentAudioOutput::resume()
{
    advance();
    _running = _bytesPerSecond > 0;
}

} // namespace vx::platform::media

namespace vx::platform::media {

namespace {

// Sound through Qt Multimedia's sink on one device. A format the device
// refuses falls back to keeping time silently, so playback still runs.
class SinkAudioOutput : public AudioOutput {
public:
    explicit SinkAudioOutput(const QAudioDevice& device) : _device(device) {}

    void start(int sampleRate, int channels) override
    {
        stop();
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Int16);
        _bytesPerSecond = sampleRate * channels * 2;
        _writtenBytes = 0;
        if (!_device.isFormatSupported(format)) {
            _fallback = std::make_unique<SilentAudioOutput>();
            _fallback->start(sampleRate, channels);
            return;
        }
        _fallback.reset();
        _sink = std::make_unique<QAudioSink>(_device, format);
        _sink->setBufferSize(int(_bytesPerSecond / 2));
        _sink->setVolume(_volume);
        _io = _sink->start();
    }
    void stop() override
    {
        if (_fallback)
            _fallback->stop();
        if (_sink)
            _sink->stop();
        _sink.reset();
        _io = nullptr;
    }
    qint64 bytesFree() override
    {
        if (_fallback)
            return _fallback->bytesFree();
        return _sink && _io ? _sink->bytesFree() : 0;
    }
    qint64 write(const char* data, qint64 size) override
    {
        if (_fallback)
            return _fallback->write(data, size);
        if (!_io)
            return 0;
        const qint64 n = std::max<qint64>(0, _io->write(data, size));
        _writtenBytes += n;
        return n;
    }
    qint64 playedUs() override
    {
        if (_fallback)
            return _fallback->playedUs();
        return _sink ? std::min(_sink->processedUSecs(), writtenUs()) : 0;
    }
    qint64 writtenUs() const override
    {
        if (_fallback)
            return _fallback->writtenUs();
        return _bytesPerSecond > 0 ? _writtenBytes * 1'000'000 / _bytesPerSecond : 0;
    }
    void suspend() override
    {
        if (_fallback)
            _fallback->suspend();
        else if (_sink)
            _sink->suspend();
    }
    void resume() override
    {
        if (_fallback)
            _fallback->resume();
        else if (_sink)
            _sink->resume();
    }
    void setVolume(double volume) override
    {
        _volume = volume;
        if (_sink)
            _sink->setVolume(volume);
    }

private:
    QAudioDevice _device;
    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _io = nullptr;
    std::unique_ptr<SilentAudioOutput> _fallback;
    qint64 _bytesPerSecond = 0;
    qint64 _writtenBytes = 0;
    double _volume = 1;
};

} // namespace

std::unique_ptr<AudioOutput> createAudioOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return std::make_unique<SilentAudioOutput>();
    return std::make_unique<SinkAudioOutput>(device);
}

} // namespace vx::platform::media
