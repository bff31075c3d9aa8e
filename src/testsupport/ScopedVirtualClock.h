// Virtual time for a test: a clock that is the scheduler in force for as long
// as it lives, so that every timer, delay and next-frame call of the code
// under test waits for the test to move time on.
#pragma once

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/VirtualClock.h"

namespace vx::test {

class ScopedVirtualClock : public platform::runtime::VirtualClock {
public:
    using VirtualClock::VirtualClock;

private:
    // Installed once the clock is whole, and put back before it goes.
    platform::runtime::ScopedScheduler _installed{*this};
};

} // namespace vx::test
