#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QAbstractAnimation;
class QEasingCurve;
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::runtime {
class Timer;
}

namespace vx::platform::ui {

// How a glow looks: a halo of the colour that swells to the radius and
// fades again over the duration.
struct GlowStyle {
    QColor color;
    int radius = 0;
    int durationMs = 0;
};

// An effect over Qt's property animations: fade, move, resize, glow, a
// number, and parallel groups of those. The animations compute the values;
// their time comes from the scheduler (Qt's own animation timer is left
// out), so a virtual clock moves them. A global switch makes every effect
// jump to its end at once (tests). An effect whose start value is not given
// starts from the target's value when it plays.
class Effect : public QObject {
    Q_OBJECT
public:
    ~Effect() override;

    static Effect* fade(QWidget* target, std::optional<qreal> from, qreal to, int durationMs, QObject* parent = nullptr);
    static Effect* move(QWidget* target, std::optional<QPoint> from, QPoint to, int durationMs, QObject* parent = nullptr);
    static Effect* resize(QWidget* target, std::optional<QSize> from, QSize to, int durationMs, QObject* parent = nullptr);
    // Swells and fades a halo around the target once; it leaves nothing behind.
    static Effect* glow(QWidget* target, const GlowStyle& style, QObject* parent = nullptr);
    // A number from one value to another; the callback should only ask for
    // a repaint.
    static Effect* value(qreal from, qreal to, int durationMs, std::function<void(qreal)> onValue,
                         QObject* parent = nullptr);
    // Plays the effects together; the group takes them over.
    static Effect* parallel(const QList<Effect*>& effects, QObject* parent = nullptr);
    // Plays the effects one after the other; the group takes them over. A
    // fade given its start value shows that value from the moment the group
    // plays, not only when its own turn comes.
    static Effect* sequence(const QList<Effect*>& effects, QObject* parent = nullptr);

    // The curve of the values over the effect's time; on a group, of each
    // effect in it. Linear unless set.
    void setEasing(const QEasingCurve& curve);

    // Plays from the start (again, when it ran before).
    void play();
    // Jumps to the end values and finishes.
    void end();
    // Stops where it is, without finishing.
    void stop();
    bool isPlaying() const;
    int duration() const;
    QAbstractAnimation* animation() const { return _animation; }

    // While on, every effect ends the moment it plays.
    static void setZeroDuration(bool on);
    static bool zeroDuration();
    // Ends every effect that is playing.
    static void finishAll();

signals:
    void finished();

protected:
    Effect(QAbstractAnimation* animation, QObject* parent);

private:
    template <typename Group>
    friend class GroupEffect;
    // Sets up the targets just before playing, and lets them go after.
    virtual void prepare();
    virtual void cleanup();
    void start();
    void tick();
    void onAnimationFinished();

    QAbstractAnimation* _animation = nullptr;
    std::unique_ptr<runtime::Timer> _ticker;
    qint64 _startedAt = 0;
};

} // namespace vx::platform::ui
