#pragma once

#include "mobile/infra/LaunchLink.h"

#include <QList>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::mobile {

class BackDropI;

// The recent events in the application data file of the context handed in,
// oldest first, and their list on the launcher screen, which the caller
// hands in (none when the shell has none).
class RecentEvents {
public:
    using ClientContext = platform::mvc::ClientContext;
    static constexpr int RECENT_EVENTS_LIMIT = 8;

    static QList<LaunchKeysPtr> recentEvents(ClientContext& context);
    // Moves the event to the newest place, keeping at most the limit.
    static void addRecent(ClientContext& context, const LaunchKeysPtr& keys, BackDropI* launcher);
    static void deleteRecent(ClientContext& context, const LaunchKeysPtr& entry, BackDropI* launcher);
    static void removeTicketFromRecent(ClientContext& context);
    // Gives the launcher the recents, newest first.
    static void loadRecents(ClientContext& context, BackDropI* launcher);
    static void updateLauncherFromRecents(ClientContext& context, BackDropI* launcher);
};

} // namespace vx::mobile
