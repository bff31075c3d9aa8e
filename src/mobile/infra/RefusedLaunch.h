#pragma once

#include <QString>

namespace vx::mobile {

// What the attendee is told of a launch link whose remote calls would go to a
// host that is not the platform's: on the launcher, or over the running event,
// which the link leaves as it is.
struct RefusedLaunch {
    static QString title();
    // Names the host only: the address may carry more than the attendee should see.
    static QString message(const QString& address);
};

} // namespace vx::mobile
