#pragma once

#include <functional>

namespace vx::platform::runtime {

// The one busy indicator of the process: a count of the work under way
// (remote calls, loads) and a view that shows while the count is above 0.
// Remote calls count on it; the shell gives it the view.
class BusyIndicator {
public:
    static BusyIndicator& instance();

    // Raises the count; the view shows when it becomes 1.
    void setBusyCursor();
    // Lowers it, never below 0; at 0, or when forced, it is 0 and the view hides.
    void removeBusyCursor(bool force = false);
    int busyCount() const { return _busyCount; }
    // Shows or hides the view without counting.
    void setShown(bool shown);
    // What the view was last told.
    bool shown() const { return _shown; }
    // Told true when the view shows, false when it hides.
    void setView(std::function<void(bool)> show) { _view = std::move(show); }
    // Count 0, hidden, no view (a fresh run in tests).
    void reset();

private:
    BusyIndicator() = default;

    int _busyCount = 0;
    bool _shown = false;
    std::function<void(bool)> _view;
};

} // namespace vx::platform::runtime
