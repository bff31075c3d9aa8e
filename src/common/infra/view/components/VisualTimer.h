#pragma once

#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/Component.h"

#include <QPainterPath>
#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::platform::ui {
class Label;
}

namespace vx::infra {

// A circular countdown: a label with the seconds left and an arc that grows
// clockwise from twelve o'clock with the share of time gone. One second
// after the count reaches 0 it dispatches TIMER_COMPLETE (not bubbling).
class VisualTimer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString TIMER_COMPLETE = QStringLiteral("TIMER_COMPLETE");

    explicit VisualTimer(QWidget* parent = nullptr, const VisualTimerStyle& style = VisualTimerStyle::standard());
    ~VisualTimer() override;

    double totalTime() const { return _totalTime; }
    // Starts a countdown of that many whole seconds, replacing a running
    // one; before the view is created it waits for the creation.
    void setTotalTime(double seconds);

    // The share of the countdown gone, 0 to 1; redraws the arc.
    double value() const { return _value; }
    void setValue(double share);

    // Ends the countdown where it is: no further tick and no TIMER_COMPLETE.
    void stop();

    // Appends to the path a circular arc of `arc` degrees from (x, y), the
    // point of the circle at the start angle, in quadratic segments of at
    // most 45 degrees.
    static void draw(QPainterPath& target, qreal x, qreal y, qreal radius, qreal arc, qreal startAngle = 0);

    platform::ui::Label* timeLabel() const { return _timeLabel; }
    const QPainterPath& arcPath() const { return _arc; }

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class ArcLayer;
    void start();
    void tick();
    void showLabel(const QString& text);

    const VisualTimerStyle _st;
    double _totalTime = 0;
    bool _totalTimeSet = false;
    double _value = 0;
    int _ticks = 0;
    int _ticksSoFar = 0;
    std::unique_ptr<platform::runtime::Timer> _tickTimer;
    std::unique_ptr<platform::runtime::Timer> _completeTimer;
    QPainterPath _arc;
    platform::ui::Component* _arcGroup = nullptr;
    ArcLayer* _arcLayer = nullptr;
    platform::ui::Label* _timeLabel = nullptr;
};

} // namespace vx::infra
