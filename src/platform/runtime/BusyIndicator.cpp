#include "platform/runtime/BusyIndicator.h"

namespace vx::platform::runtime {

BusyIndicator& BusyIndicator::instance()
{
    static BusyIndicator indicator;
    return indicator;
}

void BusyIndicator::setBusyCursor()
{
    if (++_busyCount == 1)
        setShown(true);
}

void BusyIndicator::removeBusyCursor(bool force)
{
    if (_busyCount > 0)
        --_busyCount;
    if (_busyCount == 0 || force) {
        _busyCount = 0;
        setShown(false);
    }
}

void BusyIndicator::setShown(bool shown)
{
    _shown = shown;
    if (_view)
        _view(shown);
}

void BusyIndicator::reset()
{
    _busyCount = 0;
    _shown = false;
    _view = nullptr;
}

} // namespace vx::platform::runtime
