#pragma once

#include <QString>

namespace vx::infra {

// The build that this client reports to the server log, the log viewer and
// the device description.
struct Version {
    static inline const QString BUILD_NUMBER = QStringLiteral("223");
};

} // namespace vx::infra
