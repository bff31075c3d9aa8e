#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::attendee::topbar {

// What the top bar reads of the now-live model.
class NowLiveStatusI {
public:
    virtual ~NowLiveStatusI() = default;
    virtual bool isInitialized() const = 0;
    // The model's answers failed: it will never be initialised.
    virtual bool hasFailed() const = 0;
    virtual int totalNumOfLiveLocations() const = 0;
};

// When the top bar may start: once its view and the venue data are ready,
// and the now-live model is ready too. Without a model, with a failed one,
// or with one that is still silent NOW_LIVE_WAIT_MS after the rest was
// ready, the bar starts without its Now Live entry instead of waiting on.
// It starts once.
class TopBarReadiness {
public:
    static constexpr int NOW_LIVE_WAIT_MS = 30 * 1000;

    using Model = std::function<std::shared_ptr<NowLiveStatusI>()>;
    // start gets whether the Now Live entry is offered.
    TopBarReadiness(Model model, std::function<void(bool withNowLive)> start);
    ~TopBarReadiness();

    void setViewReady();
    void setVenueReady();
    // Looks at the model again (it became initialised or failed).
    void check();

    bool hasStarted() const { return _started; }

private:
    void begin(bool withNowLive);

    Model _model;
    std::function<void(bool)> _start;
    bool _view = false;
    bool _venue = false;
    bool _started = false;
    std::unique_ptr<platform::runtime::Timer> _wait;
};

} // namespace vx::attendee::topbar
