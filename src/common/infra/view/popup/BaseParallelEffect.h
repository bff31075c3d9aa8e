#pragma once

#include "platform/ui/Effect.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace vx::infra {

// Child effects played together, of which one instance plays at a time: one
// asked to play while another plays jumps to its end at once.
class BaseParallelEffect : public QObject {
    Q_OBJECT
public:
    // Whether one of the instances is playing.
    static inline bool isPlayingInstance = false;

    // Takes the effects over.
    explicit BaseParallelEffect(const QList<platform::ui::Effect*>& effects, QObject* parent = nullptr);
    ~BaseParallelEffect() override;

    void play();
    void end();
    bool isPlaying() const;
    platform::ui::Effect* effect() const { return _group; }

signals:
    void finished();

private:
    QPointer<platform::ui::Effect> _group;
};

} // namespace vx::infra
