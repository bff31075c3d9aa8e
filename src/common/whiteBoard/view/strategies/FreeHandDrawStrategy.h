#pragma once

#include "common/whiteBoard/view/strategies/BaseDrawStrategy.h"

#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::common::whiteBoard {

// A stroke of sampled points: the pointer is sampled while it is down, and a
// long stroke is cut into actions of their own so that none grows unbounded.
class FreeHandDrawStrategy : public BaseDrawStrategy {
public:
    static constexpr int TIMER_INTERVAL = 50; // ms
    static constexpr int FLUSH_CYCLES = 200;  // commands of one action before it is cut
    // The path commands of the drawing surface.
    static constexpr int MOVE_TO = 1;
    static constexpr int LINE_TO = 2;

    explicit FreeHandDrawStrategy(WhiteBoardView* canvas);
    ~FreeHandDrawStrategy() override;

    void mouseDownHandler(const BoardPointerEvent& event) override;
    void mouseUpHandler(const BoardPointerEvent& event) override;
    void flushDrawing() override;
    void drawByAction(const RecordedAction& action) override;
    void clear(bool notify = false, bool onlyWhenDirty = true) override;
    void stop(bool flush = false) override;

    bool isSampling() const;
    const QList<int>& commands() const { return _commands; }

protected:
    void drawOnCanvas(QPointF pointer) override;

private:
    void beginPath(QPointF at);
    void drawPath();
    void tick();

    QList<double> _points;
    QList<int> _commands;
    std::unique_ptr<platform::runtime::Timer> _timer;
};

} // namespace vx::common::whiteBoard
