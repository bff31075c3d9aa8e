#include "platform/runtime/Scheduler.h"

#include "platform/runtime/QtScheduler.h"

namespace vx::platform::runtime {

namespace {
Scheduler*& installed()
{
    static Scheduler* current = nullptr;
    return current;
}
} // namespace

Timer::~Timer() = default;
Scheduler::~Scheduler() = default;

void Scheduler::singleShot(int delayMs, std::function<void()> callback, std::weak_ptr<void> guard)
{
    // A weak pointer that never pointed at anything means "no guard".
    const std::weak_ptr<void> none;
    const bool unguarded = !guard.owner_before(none) && !none.owner_before(guard);
    if (unguarded) {
        scheduleOnce(delayMs, std::move(callback));
        return;
    }
    scheduleOnce(delayMs, [guard = std::move(guard), callback = std::move(callback)] {
        if (!guard.expired())
            callback();
    });
}

void Scheduler::callLater(std::function<void()> callback, std::weak_ptr<void> guard)
{
    singleShot(0, std::move(callback), std::move(guard));
}

Scheduler& scheduler()
{
    if (Scheduler* current = installed())
        return *current;
    static QtScheduler qtScheduler;
    return qtScheduler;
}

ScopedScheduler::ScopedScheduler(Scheduler& replacement) : _previous(installed())
{
    installed() = &replacement;
}

ScopedScheduler::~ScopedScheduler()
{
    installed() = _previous;
}

} // namespace vx::platform::runtime
