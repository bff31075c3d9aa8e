#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"

#include <QColor>
#include <QPolygonF>

#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::mobile {

// The look of the spinner: its spokes' colour, shape and timing.
struct ScriptedLoaderStyle {
    QPolygonF spoke{QList<QPointF>{{-1, -12}, {2, -12}, {1, -5}, {0, -5}}}; // pointing up from the centre
    int spokes = 13;     // the last covers the first, so twelve show
    qreal stepDegrees = 30;
    int periodMs = 70;
    int extent = 13; // from the centre to the square's edge, beyond the spokes' reach

    static const ScriptedLoaderStyle& standard();
};

// A busy spinner drawn in code: a wheel of tapered spokes fading around the
// circle, turning one spoke clockwise each period until stopped; it turns
// from construction on, shown or not. A widget cannot draw outside itself,
// so the wheel's centre is the middle of a square just large enough for it,
// and its owner places that centre with moveCentreTo.
class ScriptedLoader : public platform::ui::Component {
    Q_OBJECT
public:
    explicit ScriptedLoader(QColor color = infra::attendeePalette().scriptedLoader, QWidget* parent = nullptr,
                            const ScriptedLoaderStyle& style = ScriptedLoaderStyle::standard());
    ~ScriptedLoader() override;

    void moveCentreTo(const QPoint& centre);

    // Final: nothing is drawn any more and no tick comes.
    void stopAnim();

    const QColor& animColor() const { return _animColor; }
    // The current turn in degrees, 0 to 330.
    qreal rotation() const { return _rotate; }
    bool isTurning() const { return !_stopped; }

    // The spokes of the current frame in drawing order: each one's angle (clockwise from
    // 12 o'clock) and alpha. Empty once stopped.
    struct Spoke {
        qreal angle;
        qreal alpha;
    };
    QList<Spoke> frame() const;

    // Paints the current frame with its centre at the painter's origin.
    void paintFrame(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rotateMe();

    const ScriptedLoaderStyle _st;
    QColor _animColor;
    qreal _rotate = 0;
    bool _stopped = false;
    std::unique_ptr<platform::runtime::Timer> _animTimer;
};

} // namespace vx::mobile
