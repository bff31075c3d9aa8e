#include "attendee/topbar/model/TopBarReadiness.h"

#include "platform/runtime/Scheduler.h"

namespace vx::attendee::topbar {

TopBarReadiness::TopBarReadiness(Model model, std::function<void(bool withNowLive)> start)
    : _model(std::move(model)), _start(std::move(start))
{
}

TopBarReadiness::~TopBarReadiness() = default;

void TopBarReadiness::setViewReady()
{
    _view = true;
    check();
}

void TopBarReadiness::setVenueReady()
{
    _venue = true;
    check();
}

void TopBarReadiness::check()
{
    if (_started || !_view || !_venue)
        return;
    const std::shared_ptr<NowLiveStatusI> model = _model ? _model() : nullptr;
    if (!model || model->hasFailed()) {
        begin(false);
        return;
    }
    if (model->isInitialized()) {
        begin(true);
        return;
    }
    // A model that never answers must not keep the bar busy for ever.
    if (!_wait) {
        _wait = platform::runtime::scheduler().createTimer([this] {
            if (!_started)
                begin(false);
        });
        _wait->start(NOW_LIVE_WAIT_MS, false);
    }
}

void TopBarReadiness::begin(bool withNowLive)
{
    _started = true;
    if (_wait)
        _wait->stop();
    _start(withNowLive);
}

} // namespace vx::attendee::topbar
