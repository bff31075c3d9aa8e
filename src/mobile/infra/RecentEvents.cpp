#include "mobile/infra/RecentEvents.h"

#include "mobile/infra/StorageManager.h"
#include "mobile/infra/interfaces/BackDropI.h"

#include <algorithm>

namespace vx::mobile {

namespace {

const QString EVENT_PK = QStringLiteral("eventPK");

StorageManager& storage()
{
    return StorageManager::getInstance();
}

} // namespace

QList<LaunchKeysPtr> RecentEvents::recentEvents()
{
    return storage().applicationData().recentEvents;
}

void RecentEvents::addRecent(const LaunchKeysPtr& keys, BackDropI* launcher)
{
    auto& recents = storage().applicationData().recentEvents;
    const QString eventPK = keys->value(EVENT_PK);
    recents.removeIf([&](const LaunchKeysPtr& entry) { return !entry || entry->value(EVENT_PK) == eventPK; });
    recents.append(keys);
    while (recents.size() > RECENT_EVENTS_LIMIT)
        recents.removeFirst();
    storage().saveApplicationData();
    updateLauncherFromRecents(launcher);
}

void RecentEvents::deleteRecent(const LaunchKeysPtr& entry, BackDropI* launcher)
{
    if (launcher)
        launcher->setRecents({});
    if (entry) {
        const QString eventPK = entry->value(EVENT_PK);
        storage().applicationData().recentEvents.removeIf(
            [&](const LaunchKeysPtr& e) { return !e || e->value(EVENT_PK) == eventPK; });
    }
    storage().saveApplicationData();
    loadRecents(launcher);
    updateLauncherFromRecents(launcher);
}

void RecentEvents::removeTicketFromRecent()
{
    for (const LaunchKeysPtr& entry : storage().applicationData().recentEvents)
        if (entry)
            entry->insert(QStringLiteral("ticket"), QStringLiteral(""));
    storage().saveApplicationData();
}

void RecentEvents::loadRecents(BackDropI* launcher)
{
    if (!launcher)
        return;
    QList<LaunchKeysPtr> newestFirst = recentEvents();
    std::reverse(newestFirst.begin(), newestFirst.end());
    launcher->setRecents(newestFirst);
}

void RecentEvents::updateLauncherFromRecents(BackDropI* launcher)
{
    if (launcher)
        launcher->setCurrentState(recentEvents().isEmpty() ? BackDropI::NO_RECENTS : BackDropI::HAS_RECENTS);
}

} // namespace vx::mobile
