#include "platform/media/AudioOutput.h"

#include "platform/runtime/Scheduler.h"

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

std::unique_ptr<AudioOutput> createAudioOutput()
{
    return std::make_unique<SilentAudioOutput>();
}

} // namespace vx::platform::media
