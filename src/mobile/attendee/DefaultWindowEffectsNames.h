#pragma once

#include <QString>

namespace vx::mobile {

// The ids by which a popup payload asks for an effect of the effects table:
// each is the name of the table's member it selects.
class DefaultWindowEffectsNames {
public:
    static inline const QString PARALLEL = QStringLiteral("parallelEffect");
    static inline const QString PARALLEL_REMOVED = QStringLiteral("parallelRemovedEffect");
    // The table has no member of this name: the window gets no effect.
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString REVEAL_UP_TO_DOWN = QStringLiteral("revealUpToDownEffect");
};

} // namespace vx::mobile
