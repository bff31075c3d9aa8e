#pragma once

#include "common/infra/control/PopupPayloads.h"

namespace vx::infra {

// A device's table of window effects, by id.
class DefaultWindowEffectsI {
public:
    virtual ~DefaultWindowEffectsI();
    // The effect registered under the id, or none.
    virtual WindowEffect getEffect(const QString& id) const = 0;
};

} // namespace vx::infra
