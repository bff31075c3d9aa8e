#pragma once

#include <functional>
#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::mobile {

// A timer of fixed delay on the scheduler, made stopped; its owner starts,
// stops and resets it and says what happens when it fires.
class ShellTimer {
public:
    ShellTimer(int delayMs, bool repeating);
    ~ShellTimer();

    int delay() const { return _delay; }
    bool repeating() const { return _repeating; }
    bool running() const;

    void start();
    void stop();
    // Stops and starts again from zero.
    void reset();
    void setTimerHandler(std::function<void()> handler) { _handler = std::move(handler); }

private:
    int _delay;
    bool _repeating;
    std::function<void()> _handler;
    std::unique_ptr<platform::runtime::Timer> _timer;
};

} // namespace vx::mobile
