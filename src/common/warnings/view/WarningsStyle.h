#pragma once

#include "common/infra/view/windows/WindowsStyle.h"

namespace vx::common::warnings {

// The connection-warning icon: a warning triangle, yellow for a partial
// recovery, red for a lost connection.
struct WarningsStyle {
    infra::WarningPictureStyle medium;
    infra::WarningPictureStyle high;
    // The detail dialogs' pictures, as tall as this.
    int dialogPictureHeight = 0;

    static const WarningsStyle& standard();
};

} // namespace vx::common::warnings
