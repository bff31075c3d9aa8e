/*
 * Builds the window animations and hands them out by id. The constructor fills three callables,
 * and getEffect picks one. Calling it with a window wraps a fade or a mask-driven reveal in a
 * parallel group and returns that group unplayed; a null window gives a null effect.
 */
#include "mobile/attendee/AttendeeDefaultWindowEffects.h"

#include "common/infra/view/popup/BaseParallelEffect.h"
#include "mobile/attendee/DefaultWindowEffectsNames.h"
#include "platform/ui/Effect.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace vx::mobile {

using platform::ui::Effect;

namespace {

// The group of a new BaseParallelEffect over the children; the wrapper goes
// with its group once that has played.
Effect* asParallel(QWidget* target, const QList<Effect*>& children)
{
    auto* parallel = new infra::BaseParallelEffect(children, target);
    Effect* group = parallel->effect();
    // Deferred deletion lets the wrapper finish emitting its signal before it is destroyed.
    QObject::connect(parallel, &infra::BaseParallelEffect::finished, parallel, &QObject::deleteLater);
    return group;
}

} // namespace

AttendeeDefaultWindowEffects::AttendeeDefaultWindowEffects()
{
    parallelEffect = [](QWidget* target) -> Effect* {
        if (!target)
            return nullptr;
        return asParallel(target, {Effect::fade(target, 0.0, 1.0, DURATION_MS)});
    };
    parallelRemovedEffect = [](QWidget* target) -> Effect* {
        if (!target)
            return nullptr;
        return asParallel(target, {Effect::fade(target, std::nullopt, 0.0, DURATION_MS)});
    };
    revealUpToDownEffect = [](QWidget* target) -> Effect* {
        if (!target)
            return nullptr;
        // The window may be destroyed while the reveal runs; the guard then turns null and later
        // steps do nothing.
        QPointer<QWidget> guard(target);
        Effect* reveal = Effect::value(0.0, 1.0, DURATION_MS, [guard](qreal shown) {
            if (!guard)
                return;
            // The mask is dropped at the end, since one left at this size would clip the window if
            // it grew later.
            if (shown >= 1.0) {
                guard->clearMask();
                return;
            }
            // At least one row, since an empty mask shows the whole widget.
            const int rows = qMax(1, int(guard->height() * shown));
            // For a height of 400, 0.5 uncovers 200 rows; 0.001 truncates to 0 and is raised to 1.
            guard->setMask(QRegion(0, 0, guard->width(), rows));
        });
        return asParallel(target, {reveal});
    };
}

infra::WindowEffect AttendeeDefaultWindowEffects::getEffect(const QString& id) const
{
    if (id == DefaultWindowEffectsNames::PARALLEL)
        return parallelEffect;
    if (id == DefaultWindowEffectsNames::PARALLEL_REMOVED)
        return parallelRemovedEffect;
    if (id == DefaultWindowEffectsNames::REVEAL_UP_TO_DOWN)
        return revealUpToDownEffect;
    return {};
}

} // namespace vx::mobile
