#include "mobile/infra/view/components/ScriptedLoader.h"

#include "platform/runtime/Scheduler.h"

#include <QPainter>

#include <cmath>

namespace vx::mobile {

const ScriptedLoaderStyle& ScriptedLoaderStyle::standard()
{
    static const ScriptedLoaderStyle style;
    return style;
}

ScriptedLoader::ScriptedLoader(QColor color, QWidget* parent, const ScriptedLoaderStyle& style)
    : Component(parent), _st(style), _animColor(color),
      _animTimer(platform::runtime::scheduler().createTimer([this] { rotateMe(); }))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(2 * _st.extent, 2 * _st.extent);
    _animTimer->start(_st.periodMs, true);
}

ScriptedLoader::~ScriptedLoader() = default;

void ScriptedLoader::moveCentreTo(const QPoint& centre)
{
    move(centre - QPoint(_st.extent, _st.extent));
}

void ScriptedLoader::stopAnim()
{
    _stopped = true;
    _animTimer->stop();
    update();
}

void ScriptedLoader::rotateMe()
{
    _rotate += _st.stepDegrees;
    if (_rotate >= 360)
        _rotate = 0;
    update();
}

QList<ScriptedLoader::Spoke> ScriptedLoader::frame() const
{
    QList<Spoke> spokes;
    if (_stopped)
        return spokes;
    const int last = _st.spokes - 1;
    for (int i = 0; i <= last; ++i)
        spokes.append({std::fmod(i * _st.stepDegrees + _rotate, 360.0), qreal(i) / last});
    return spokes;
}

void ScriptedLoader::paintFrame(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Spoke& s : frame()) {
        QColor c = _animColor;
        c.setAlphaF(float(s.alpha));
        painter.save();
        painter.rotate(s.angle);
        painter.setBrush(c);
        painter.drawPolygon(_st.spoke);
        painter.restore();
    }
}

void ScriptedLoader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.translate(_st.extent, _st.extent);
    paintFrame(p);
}

} // namespace vx::mobile
