#pragma once

#include "platform/runtime/Scheduler.h"

namespace vx::platform::runtime {

// Production scheduler: Qt timers on the application's event loop.
class QtScheduler : public Scheduler {
public:
    qint64 currentTimeMs() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> callback) override;

protected:
    void scheduleOnce(int delayMs, std::function<void()> callback) override;
};

} // namespace vx::platform::runtime
