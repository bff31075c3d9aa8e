#pragma once

#include "mobile/infra/LaunchLink.h"

#include <QList>

namespace vx::mobile {

// The recent events in the application data file, oldest first, and their
// list on the launcher screen.
class RecentEvents {
public:
    static constexpr int RECENT_EVENTS_LIMIT = 8;

    static QList<LaunchKeysPtr> recentEvents();
    // Moves the event to the newest place, keeping at most the limit.
    static void addRecent(const LaunchKeysPtr& keys);
    static void deleteRecent(const LaunchKeysPtr& entry);
    static void removeTicketFromRecent();
    // Gives the launcher the recents, newest first.
    static void loadRecents();
    static void setLauncherStateFromRecents();
};

} // namespace vx::mobile
