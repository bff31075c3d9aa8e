#include "common/infra/view/popup/BaseParallelEffect.h"

#include "platform/ui/Effect.h"

namespace vx::infra {

using platform::ui::Effect;

BaseParallelEffect::BaseParallelEffect(const QList<Effect*>& effects, QObject* parent)
    : QObject(parent), _group(Effect::parallel(effects, this))
{
    connect(_group, &Effect::finished, this, [this] {
        isPlayingInstance = false;
        emit finished();
    });
}

BaseParallelEffect::~BaseParallelEffect() = default;

void BaseParallelEffect::play()
{
    if (!_group)
        return;
    if (isPlayingInstance) {
        _group->play();
        _group->end();
        return;
    }
    isPlayingInstance = true;
    _group->play();
}

void BaseParallelEffect::end()
{
    if (_group)
        _group->end();
}

bool BaseParallelEffect::isPlaying() const
{
    return _group && _group->isPlaying();
}

} // namespace vx::infra
