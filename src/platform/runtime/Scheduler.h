#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

namespace vx::platform::runtime {

// A timer made by the scheduler. It fires its callback after its interval,
// once or repeatedly; destroying it stops it.
class Timer {
public:
    virtual ~Timer();

    virtual void start(int intervalMs, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
};

// Every timer, delay and next-frame call of the application goes through
// here, so that tests can run hours of timers on a virtual clock.
class Scheduler {
public:
    virtual ~Scheduler();

    // Milliseconds since the epoch, UTC.
    virtual qint64 currentTimeMs() const = 0;
    virtual std::unique_ptr<Timer> createTimer(std::function<void()> callback) = 0;

    // Runs the callback once after the delay. The guard, when given, cancels
    // the call if it has expired by then.
    void singleShot(int delayMs, std::function<void()> callback, std::weak_ptr<void> guard = {});
    // Runs the callback on the next turn of the event loop (the next frame).
    void callLater(std::function<void()> callback, std::weak_ptr<void> guard = {});

protected:
    virtual void scheduleOnce(int delayMs, std::function<void()> callback) = 0;
};

// The scheduler in force: the Qt one unless a test installed another.
Scheduler& scheduler();

// Installs a scheduler for the lifetime of this object (tests).
class ScopedScheduler {
public:
    explicit ScopedScheduler(Scheduler& replacement);
    ~ScopedScheduler();
    ScopedScheduler(const ScopedScheduler&) = delete;
    ScopedScheduler& operator=(const ScopedScheduler&) = delete;

private:
    Scheduler* _previous;
};

} // namespace vx::platform::runtime
