#include "player/Utils/BWCalculator.h"

#include "platform/runtime/Scheduler.h"

namespace vx::player {

namespace {
double now() { return double(platform::runtime::scheduler().currentTimeMs()); }
} // namespace

void BWCalculator::startCheck()
{
    _periods = QList<BufferEventDO>();
    isChecking = true;
}

void BWCalculator::stopCheck(bool)
{
    _periods.reset();
    isChecking = false;
}

void BWCalculator::reportBufferStart()
{
    _current = BufferEventDO{now(), 0};
}

void BWCalculator::reportBufferEnd()
{
    if (!_current)
        return;
    _current->bufferEnd = now();
    if (_periods)
        _periods->append(*_current);
    _current.reset();
    check();
}

void BWCalculator::check()
{
    if (!_periods)
        return;
    const double t = now();
    _periods->removeIf([t](const BufferEventDO& p) { return p.bufferStart < t - WINDOW_MS; });
    double sum = 0;
    for (const auto& p : *_periods)
        sum += p.duration();
    if (sum <= MAX_BUFFERING_MS)
        return;
    currentFPS_Step = currentFPS_Step == 30 ? 15 : currentFPS_Step == 15 ? 10 : 0;
    _periods->clear();
    BWDetectionEvent e(QString::fromLatin1(BWDetectionEvent::FPS_RESULT), QString::number(currentFPS_Step) + QStringLiteral(" FPS"),
                       currentFPS_Step);
    dispatchEvent(e);
}

} // namespace vx::player
