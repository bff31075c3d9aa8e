#pragma once

#include "common/infra/view/popup/DefaultWindowEffectsI.h"

#include <QHash>

namespace vx::mobile {

// The window effects both device commands offer, by member name. Each member
// makes a BaseParallelEffect for the window it is given, since the window
// does not exist when the table is made.
class AttendeeDefaultWindowEffects : public infra::DefaultWindowEffectsI {
public:
    static constexpr int DURATION_MS = 250;

    AttendeeDefaultWindowEffects();

    infra::WindowEffect parallelEffect;        // fades the window in
    infra::WindowEffect parallelRemovedEffect; // fades the window out
    infra::WindowEffect revealUpToDownEffect;  // uncovers the window from its top edge down

    // The member whose name is the id, when it is set; any other id gives none.
    infra::WindowEffect getEffect(const QString& id) const override;
};

} // namespace vx::mobile
