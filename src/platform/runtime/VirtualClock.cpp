#include "platform/runtime/VirtualClock.h"

#include <map>

namespace vx::platform::runtime {

struct VirtualClock::State {
    using Key = std::pair<qint64, quint64>; // due time, scheduling order
    qint64 start = 0;
    qint64 now = 0;
    quint64 sequence = 0;
    std::map<Key, std::function<void()>> queue;

    Key schedule(qint64 delay, std::function<void()> fire)
    {
        const Key key{now + std::max<qint64>(0, delay), sequence++};
        queue.emplace(key, std::move(fire));
        return key;
    }

    // Fires the earliest entry due at or before the limit; false when none is.
    bool fireNext(qint64 limit)
    {
        if (queue.empty() || queue.begin()->first.first > limit)
            return false;
        auto node = queue.extract(queue.begin());
        now = std::max(now, node.key().first);
        node.mapped()();
        return true;
    }
};

namespace {
class VirtualTimer final : public Timer {
public:
    VirtualTimer(std::weak_ptr<VirtualClock::State> state, std::function<void()> callback)
        : _state(std::move(state)), _callback(std::move(callback))
    {
    }
    ~VirtualTimer() override { stop(); }

    void start(int intervalMs, bool repeating) override
    {
        stop();
        _interval = intervalMs;
        _repeating = repeating;
        arm();
    }
    void stop() override
    {
        if (!_key)
            return;
        if (auto state = _state.lock())
            state->queue.erase(*_key);
        _key.reset();
    }
    bool isActive() const override { return _key.has_value(); }
    int interval() const override { return _interval; }

private:
    void arm()
    {
        auto state = _state.lock();
        if (!state)
            return;
        _key = state->schedule(_interval, [this] {
            _key.reset();
            if (_repeating)
                arm();
            // A copy: the callback may destroy this timer.
            const auto callback = _callback;
            callback();
        });
    }

    std::weak_ptr<VirtualClock::State> _state;
    std::function<void()> _callback;
    std::optional<VirtualClock::State::Key> _key;
    int _interval = 0;
    bool _repeating = false;
};
} // namespace

VirtualClock::VirtualClock(qint64 startEpochMs) : _state(std::make_shared<State>())
{
    _state->start = startEpochMs;
    _state->now = startEpochMs;
}

VirtualClock::~VirtualClock() = default;

qint64 VirtualClock::currentTimeMs() const
{
    return _state->now;
}

std::unique_ptr<Timer> VirtualClock::createTimer(std::function<void()> callback)
{
    return std::make_unique<VirtualTimer>(_state, std::move(callback));
}

void VirtualClock::scheduleOnce(int delayMs, std::function<void()> callback)
{
    _state->schedule(delayMs, std::move(callback));
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = _state->now + std::max<qint64>(0, ms);
    while (_state->fireNext(target)) {
    }
    _state->now = target;
}

void VirtualClock::runPending()
{
    while (_state->fireNext(_state->now)) {
    }
}

qint64 VirtualClock::elapsed() const
{
    return _state->now - _state->start;
}

int VirtualClock::pendingCount() const
{
    return int(_state->queue.size());
}

} // namespace vx::platform::runtime
