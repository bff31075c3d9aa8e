#pragma once

#include "mobile/infra/LaunchLink.h"

#include <QList>

namespace vx::mobile {

class BackDropI;

// The recent events in the application data file, oldest first, and their
// list on the launcher screen, which the caller hands in (none when the
// shell has none).
class RecentEvents {
public:
    static constexpr int RECENT_EVENTS_LIMIT = 8;

    static QList<LaunchKeysPtr> recentEvents();
    // Moves the event to the newest place, keeping at most the limit.
    static void addRecent(const LaunchKeysPtr& keys, BackDropI* launcher);
    static void deleteRecent(const LaunchKeysPtr& entry, BackDropI* launcher);
    static void removeTicketFromRecent();
    // Gives the launcher the recents, newest first.
    static void loadRecents(BackDropI* launcher);
    static void updateLauncherFromRecents(BackDropI* launcher);
};

} // namespace vx::mobile
