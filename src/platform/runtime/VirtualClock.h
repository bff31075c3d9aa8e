#pragma once

#include "platform/runtime/Scheduler.h"

#include <memory>

namespace vx::platform::runtime {

// A scheduler whose time moves only when a test advances it. Timers and
// delays fire in order of their due time, then of their scheduling.
class VirtualClock : public Scheduler {
public:
    explicit VirtualClock(qint64 startEpochMs = 1'700'000'000'000);
    ~VirtualClock() override;

    qint64 currentTimeMs() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> callback) override;

    // Moves time forward, firing everything that falls due on the way,
    // including what the fired callbacks schedule within the window.
    void advance(qint64 ms);
    // Fires what is due now (next-frame calls and zero delays).
    void runPending();
    // How long the clock has run since it was made.
    qint64 elapsed() const;
    // Scheduled firings not yet run.
    int pendingCount() const;

protected:
    void scheduleOnce(int delayMs, std::function<void()> callback) override;

public:
    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace vx::platform::runtime
