#include "common/infra/view/components/VisualTimer.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace vx::infra {

namespace {

constexpr int TICK_MS = 1000;

} // namespace

// Draws the arc path of its timer.
class VisualTimer::ArcLayer : public QWidget {
public:
    explicit ArcLayer(VisualTimer* timer, QWidget* parent) : QWidget(parent), _timer(timer)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(_timer->_st.arcColour, _timer->_st.arcWidth, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(_timer->arcPath());
    }

private:
    VisualTimer* _timer;
};

VisualTimer::VisualTimer(QWidget* parent, const VisualTimerStyle& style) : Component(parent), _st(style)
{
    addEventListener(QString::fromLatin1(CREATION_COMPLETE), this, [this](platform::ui::Event&) {
        if (_totalTimeSet)
            start();
    });
}

VisualTimer::~VisualTimer() = default;

void VisualTimer::createChildren()
{
    _arcGroup = new platform::ui::Component(this);
    _arcLayer = new ArcLayer(this, _arcGroup);
    _timeLabel = new platform::ui::Label(this);
    _timeLabel->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(_st.label));
}

void VisualTimer::setTotalTime(double seconds)
{
    _totalTime = seconds;
    _totalTimeSet = true;
    if (isCreationComplete())
        start();
}

void VisualTimer::start()
{
    stop();
    // Whole seconds only; a total of 0 or less (or none) has no ticks and
    // goes straight to the last second, so that it still completes.
    const double whole = std::floor(_totalTime);
    _ticks = std::isfinite(whole) && whole > 0 ? int(std::min(whole, double(std::numeric_limits<int>::max()))) : 0;
    _ticksSoFar = 0;
    showLabel(QString::number(_totalTime));
    if (_ticks == 0) {
        setValue(1);
        tick();
        return;
    }
    _tickTimer = platform::runtime::scheduler().createTimer([this] { tick(); });
    _tickTimer->start(TICK_MS, true);
}

void VisualTimer::tick()
{
    if (_ticks > 0) {
        ++_ticksSoFar;
        setValue(double(_ticksSoFar) / _ticks);
        showLabel(QString::number(_ticks - _ticksSoFar));
        if (_ticksSoFar < _ticks)
            return;
    }
    showLabel(QStringLiteral("0"));
    _tickTimer.reset();
    _completeTimer = platform::runtime::scheduler().createTimer([this] {
        _completeTimer.reset();
        dispatchEvent(TIMER_COMPLETE);
    });
    _completeTimer->start(TICK_MS, false);
}

void VisualTimer::stop()
{
    _tickTimer.reset();
    _completeTimer.reset();
}

void VisualTimer::showLabel(const QString& text)
{
    if (_timeLabel)
        _timeLabel->setText(text);
}

void VisualTimer::setValue(double share)
{
    _value = share;
    const qreal r = width() / 2.0;
    _arc = QPainterPath();
    draw(_arc, r, 0, r, share * 360.0, -90);
    if (_arcLayer)
        _arcLayer->update();
}

void VisualTimer::draw(QPainterPath& target, qreal x, qreal y, qreal radius, qreal arc, qreal startAngle)
{
    target.moveTo(x, y);
    if (arc > 360)
        arc = 360;
    if (arc == 0 || std::isnan(arc))
        return;
    const int segments = int(std::ceil(std::abs(arc) / 45.0));
    const qreal step = arc / segments;
    const qreal cx = x - std::cos(qDegreesToRadians(startAngle)) * radius;
    const qreal cy = y - std::sin(qDegreesToRadians(startAngle)) * radius;
    qreal angle = startAngle;
    for (int i = 0; i < segments; ++i) {
        angle += step;
        const qreal end = qDegreesToRadians(angle);
        const qreal middle = qDegreesToRadians(angle - step / 2);
        const qreal controlDistance = radius / std::cos(qDegreesToRadians(step / 2));
        target.quadTo(cx + std::cos(middle) * controlDistance, cy + std::sin(middle) * controlDistance,
                      cx + std::cos(end) * radius, cy + std::sin(end) * radius);
    }
}

QSize VisualTimer::sizeHint() const
{
    return _st.size;
}

void VisualTimer::resizeEvent(QResizeEvent* event)
{
    if (_arcGroup) {
        _arcGroup->setGeometry(rect());
        _arcLayer->setGeometry(rect());
        _timeLabel->setGeometry(rect());
    }
    setValue(_value);
    Component::resizeEvent(event);
}

void VisualTimer::paintEvent(QPaintEvent*)
{
    // The circle outline, under the arc and the label.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = _st.arcWidth / 2;
    p.setPen(QPen(_st.circleColour, _st.circleWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace vx::infra
