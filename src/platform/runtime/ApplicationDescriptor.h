#pragma once

#include <QString>

namespace vx::platform::runtime {

// What the application says of itself: its bundle id (which names its data
// file and picks edition rules) and its version number.
struct ApplicationDescriptor {
    QString id;
    QString versionNumber;

    // The running application's; the client's main sets it, tests change it.
    static ApplicationDescriptor& current();
};

} // namespace vx::platform::runtime
