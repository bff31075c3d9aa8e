#pragma once

#include <memory>

namespace vx::mobile {

class ShellTimer;

// The shell's timers on the scheduler: the inactivity watch with its final
// half minute, and the periodic memory trim, which runs from the start.
class ShellTimers {
public:
    static constexpr int INACTIVITY_TIME_OUT = 1'800'000;
    static constexpr int HALF_MINUTE = 30'000;
    static constexpr int MEMORY_TRIM_PERIOD = 30'000;

    ShellTimers();
    ~ShellTimers();

    ShellTimer& inactivityTimer() { return *_inactivityTimer; }
    ShellTimer& finalInactivityTimout() { return *_finalInactivityTimout; }
    // Made anew on the scheduler in force.
    void reset();

private:

    std::unique_ptr<ShellTimer> _inactivityTimer;
    std::unique_ptr<ShellTimer> _finalInactivityTimout;
    std::unique_ptr<ShellTimer> _memoryTimer;
};

} // namespace vx::mobile
