/*
 * Plays timed changes on widgets by letting Qt animations compute the values while a scheduler
 * timer supplies the time. The factories wrap an animation in an Effect subclass; play() then
 * calls prepare() to bind the target, starts and at once pauses the animation, and each tick sets
 * its current time. Reaching the end, by a tick or through end(), makes the animation emit
 * finished(), which leads to onAnimationFinished() for the cleanup and the outward signal. Effects
 * started on their own are kept in a shared set for finishAll(), while effects inside a group are
 * driven by the group's animation.
 */
#include "platform/ui/Effect.h"

#include "platform/runtime/Scheduler.h"

#include <QAbstractAnimation>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>
#include <QPropertyAnimation>
#include <QSet>
#include <QVariantAnimation>
#include <QWidget>

namespace vx::platform::ui {

namespace {

// One tick per frame while an effect plays.
constexpr int TICK_MS = 16;

bool& zeroDurationFlag()
{
    static bool on = false;
    return on;
}

// Holds raw pointers, so stop(), the finish and the destructor each take the effect out; one left
// behind would dangle in finishAll().
QSet<Effect*>& playing()
{
    static QSet<Effect*> set;
    return set;
}

class FadeEffect final : public Effect {
public:
    FadeEffect(QWidget* target, std::optional<qreal> from, qreal to, int durationMs, QObject* parent)
        : Effect(new QPropertyAnimation, parent), _target(target), _from(from), _to(to)
    {
        auto* a = static_cast<QPropertyAnimation*>(animation());
        a->setPropertyName("opacity");
        a->setDuration(durationMs);
        a->setEndValue(to);
    }

private:
    void prepare() override
    {
        if (!_target)
            return;
        // An opacity effect already there is reused: after a fade to 0.5, a fade without a start
        // goes on from 0.5. Any other graphics effect is replaced, since a widget holds just one.
        auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(_target->graphicsEffect());
        if (!opacity) {
            opacity = new QGraphicsOpacityEffect;
            opacity->setOpacity(1.0);
            _target->setGraphicsEffect(opacity);
        }
        // A given start shows at once, also while a sequence plays an
        // earlier effect first.
        if (_from)
            opacity->setOpacity(*_from);
        auto* a = static_cast<QPropertyAnimation*>(animation());
        a->setTargetObject(opacity);
        a->setStartValue(opacity->opacity());
    }
    void cleanup() override
    {
        // A fully opaque widget paints directly again, and leaves its one
        // graphics effect free for a glow.
        if (_target && _to >= 1.0 && qobject_cast<QGraphicsOpacityEffect*>(_target->graphicsEffect()))
            _target->setGraphicsEffect(nullptr);
    }

    QPointer<QWidget> _target;
    std::optional<qreal> _from;
    qreal _to;
};

class PropertyEffect final : public Effect {
public:
    PropertyEffect(QWidget* target, const QByteArray& property, QVariant from, QVariant to, int durationMs,
                   QObject* parent)
        : Effect(new QPropertyAnimation(target, property), parent), _target(target), _from(std::move(from))
    {
        auto* a = static_cast<QPropertyAnimation*>(animation());
        a->setDuration(durationMs);
        a->setEndValue(to);
    }

private:
    void prepare() override
    {
        auto* a = static_cast<QPropertyAnimation*>(animation());
        // An invalid QVariant marks a start that was not given, so the property is read afresh on
        // each play.
        if (_target)
            a->setStartValue(_from.isValid() ? _from : _target->property(a->propertyName().constData()));
    }

    QPointer<QWidget> _target;
    QVariant _from;
};

class GlowEffect final : public Effect {
public:
    GlowEffect(QWidget* target, const GlowStyle& style, QObject* parent)
        : Effect(new QPropertyAnimation, parent), _target(target), _style(style)
    {
        auto* a = static_cast<QPropertyAnimation*>(animation());
        a->setPropertyName("blurRadius");
        a->setDuration(style.durationMs);
        a->setStartValue(0.0);
        // The peak sits halfway: on the linear curve, radius 10 over 200 ms gives a blur of 5 at
        // 50 ms, 10 at 100 ms and 0 at the end.
        a->setKeyValueAt(0.5, qreal(style.radius));
        a->setEndValue(0.0);
    }

private:
    void prepare() override
    {
        if (!_target)
            return;
        auto* shadow = new QGraphicsDropShadowEffect;
        shadow->setOffset(0, 0);
        shadow->setColor(_style.color);
        shadow->setBlurRadius(0);
        // The widget owns the shadow and deletes it when another effect is set; _shadow then turns
        // null.
        _target->setGraphicsEffect(shadow);
        _shadow = shadow;
        static_cast<QPropertyAnimation*>(animation())->setTargetObject(shadow);
    }
    void cleanup() override
    {
        // Only its own shadow is removed; an effect set on the widget meanwhile stays.
        if (_target && _shadow && _target->graphicsEffect() == _shadow)
            _target->setGraphicsEffect(nullptr);
    }

    QPointer<QWidget> _target;
    QPointer<QGraphicsDropShadowEffect> _shadow;
    GlowStyle _style;
};

class ValueEffect final : public Effect {
public:
    ValueEffect(qreal from, qreal to, int durationMs, std::function<void(qreal)> onValue, QObject* parent)
        : Effect(new QVariantAnimation, parent)
    {
        auto* a = static_cast<QVariantAnimation*>(animation());
        a->setStartValue(from);
        a->setEndValue(to);
        a->setDuration(durationMs);
        QObject::connect(a, &QVariantAnimation::valueChanged, this,
                         [onValue = std::move(onValue)](const QVariant& v) { onValue(v.toReal()); });
    }
};

} // namespace

// A group of effects played together or in turn; the group takes them over.
// Every start value is taken when the group plays, so effects without one
// start from what their target shows then.
template <typename Group>
class GroupEffect final : public Effect {
public:
    GroupEffect(const QList<Effect*>& effects, QObject* parent) : Effect(new Group, parent)
    {
        auto* group = static_cast<Group*>(animation());
        for (Effect* effect : effects) {
            // The child effect becomes owned here and its animation by the Qt group, which from
            // then on sets its time.
            effect->setParent(this);
            group->addAnimation(effect->_animation);
            _children << effect;
        }
    }

private:
    void prepare() override
    {
        // Only the set-up is passed on by hand: a child's cleanup() comes when its own animation
        // emits finished() inside the group.
        for (Effect* child : _children)
            child->prepare();
    }

    QList<Effect*> _children;
};

namespace {

void applyEasing(QAbstractAnimation* animation, const QEasingCurve& curve)
{
    // Groups have no curve of their own, so it goes down to the value animations, through nested
    // groups too.
    if (auto* values = qobject_cast<QVariantAnimation*>(animation)) {
        values->setEasingCurve(curve);
    } else if (auto* group = qobject_cast<QAnimationGroup*>(animation)) {
        for (int i = 0; i < group->animationCount(); ++i)
            applyEasing(group->animationAt(i), curve);
    }
}

} // namespace

Effect::Effect(QAbstractAnimation* animation, QObject* parent) : QObject(parent), _animation(animation)
{
    _animation->setParent(this);
    connect(_animation, &QAbstractAnimation::finished, this, &Effect::onAnimationFinished);
}

Effect::~Effect()
{
    playing().remove(this);
}

Effect* Effect::fade(QWidget* target, std::optional<qreal> from, qreal to, int durationMs, QObject* parent)
{
    return new FadeEffect(target, from, to, durationMs, parent);
}

Effect* Effect::move(QWidget* target, std::optional<QPoint> from, QPoint to, int durationMs, QObject* parent)
{
    return new PropertyEffect(target, "pos", from ? QVariant(*from) : QVariant(), to, durationMs, parent);
}

Effect* Effect::resize(QWidget* target, std::optional<QSize> from, QSize to, int durationMs, QObject* parent)
{
    return new PropertyEffect(target, "size", from ? QVariant(*from) : QVariant(), to, durationMs, parent);
}

Effect* Effect::glow(QWidget* target, const GlowStyle& style, QObject* parent)
{
    return new GlowEffect(target, style, parent);
}

Effect* Effect::value(qreal from, qreal to, int durationMs, std::function<void(qreal)> onValue, QObject* parent)
{
    return new ValueEffect(from, to, durationMs, std::move(onValue), parent);
}

Effect* Effect::parallel(const QList<Effect*>& effects, QObject* parent)
{
    return new GroupEffect<QParallelAnimationGroup>(effects, parent);
}

Effect* Effect::sequence(const QList<Effect*>& effects, QObject* parent)
{
    return new GroupEffect<QSequentialAnimationGroup>(effects, parent);
}

void Effect::setEasing(const QEasingCurve& curve)
{
    applyEasing(_animation, curve);
}

void Effect::play()
{
    // Stopping first drops the old ticker and brings the animation back to Stopped, so start()
    // begins a fresh run.
    stop();
    start();
    if (zeroDuration())
        end();
}

void Effect::start()
{
    prepare();
    // Inserted before the animation starts: a zero-length one finishes inside start(), and its
    // removal must come after the insertion.
    playing().insert(this);
    _startedAt = runtime::scheduler().currentTimeMs();
    // Started, then paused: the animation sets its values from the time it
    // is given, and Qt's animation timer never drives it.
    _animation->start();
    if (_animation->state() != QAbstractAnimation::Running)
        return; // a zero-length effect ends as it starts
    _animation->pause();
    _ticker = runtime::scheduler().createTimer([this] { tick(); });
    _ticker->start(TICK_MS, true);
}

void Effect::tick()
{
    const qint64 elapsed = runtime::scheduler().currentTimeMs() - _startedAt;
    // Capped at the length: with 100 ms, a tick at 112 ms sets 100, which makes Qt stop the
    // animation and emit finished().
    _animation->setCurrentTime(int(std::min<qint64>(elapsed, _animation->totalDuration())));
}

void Effect::end()
{
    // An effect at rest is started first, so its target is bound and its start value taken before
    // the jump.
    if (_animation->state() == QAbstractAnimation::Stopped)
        start();
    if (_animation->state() != QAbstractAnimation::Stopped)
        _animation->setCurrentTime(_animation->totalDuration());
}

void Effect::stop()
{
    _ticker.reset();
    playing().remove(this);
    // Stopping by hand is not finishing: no cleanup and no finished().
    const QSignalBlocker blocker(_animation);
    _animation->stop();
}

bool Effect::isPlaying() const
{
    // A running effect rests in Paused between ticks, so every state but Stopped counts.
    return _animation->state() != QAbstractAnimation::Stopped;
}

int Effect::duration() const
{
    // For a group, the longest child when parallel and the sum in a sequence: two fades of 200 ms
    // in turn give 400.
    return _animation->totalDuration();
}

void Effect::setZeroDuration(bool on)
{
    zeroDurationFlag() = on;
    if (on)
        finishAll();
}

bool Effect::zeroDuration()
{
    return zeroDurationFlag();
}

void Effect::finishAll()
{
    // Works on a copy, as end() changes the set; a finished() handler may stop or delete effects
    // still in the copy, hence the second look.
    const auto effects = playing().values();
    for (Effect* effect : effects) {
        if (playing().contains(effect))
            effect->end();
    }
}

void Effect::prepare() {}

void Effect::cleanup() {}

void Effect::onAnimationFinished()
{
    // The outward signal comes last, so listeners find the ticker gone and the targets cleaned up.
    _ticker.reset();
    playing().remove(this);
    cleanup();
    emit finished();
}

} // namespace vx::platform::ui
