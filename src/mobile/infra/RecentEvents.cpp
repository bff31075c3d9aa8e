/*
 * Keeps the recent-events list inside the stored application data and brings the launcher in line
 * with it. Entries are matched by their eventPK, so one event holds one place however often it is
 * launched. Changes are made on the stored list itself and saved before the launcher is refreshed,
 * because the launcher calls read that same list. Without a launcher the list is still changed and
 * saved.
 */
#include "mobile/infra/RecentEvents.h"

#include "mobile/infra/StorageManager.h"
#include "mobile/infra/interfaces/BackDropI.h"

#include <algorithm>

namespace vx::mobile {

namespace {

const QString EVENT_PK = QStringLiteral("eventPK");

} // namespace

QList<LaunchKeysPtr> RecentEvents::recentEvents(ClientContext& context)
{
    return StorageManager::getInstance(context).applicationData().recentEvents;
}

void RecentEvents::addRecent(ClientContext& context, const LaunchKeysPtr& keys, BackDropI* launcher)
{
    StorageManager& storage = StorageManager::getInstance(context);
    auto& recents = storage.applicationData().recentEvents;
    const QString eventPK = keys->value(EVENT_PK);
    // Null entries are dropped along with the event's older entry, so appending puts the event at
    // the newest end without a duplicate. With 8 other events held, the list reaches 9 and the
    // oldest goes.
    recents.removeIf([&](const LaunchKeysPtr& entry) { return !entry || entry->value(EVENT_PK) == eventPK; });
    recents.append(keys);
    while (recents.size() > RECENT_EVENTS_LIMIT)
        recents.removeFirst();
    storage.saveApplicationData();
    updateLauncherFromRecents(context, launcher);
}

void RecentEvents::deleteRecent(ClientContext& context, const LaunchKeysPtr& entry, BackDropI* launcher)
{
    StorageManager& storage = StorageManager::getInstance(context);
    if (launcher)
        launcher->setRecents({});
    if (entry) {
        // The key is copied out first, since the caller's reference may point into the list that
        // is about to shrink.
        const QString eventPK = entry->value(EVENT_PK);
        storage.applicationData().recentEvents.removeIf(
            [&](const LaunchKeysPtr& e) { return !e || e->value(EVENT_PK) == eventPK; });
    }
    storage.saveApplicationData();
    loadRecents(context, launcher);
    updateLauncherFromRecents(context, launcher);
}

void RecentEvents::removeTicketFromRecent(ClientContext& context)
{
    StorageManager& storage = StorageManager::getInstance(context);
    // Entries are shared pointers, so other holders of the same keys see the ticket emptied too.
    for (const LaunchKeysPtr& entry : storage.applicationData().recentEvents)
        if (entry)
            entry->insert(QStringLiteral("ticket"), QStringLiteral(""));
    storage.saveApplicationData();
}

void RecentEvents::loadRecents(ClientContext& context, BackDropI* launcher)
{
    if (!launcher)
        return;
    QList<LaunchKeysPtr> newestFirst = recentEvents(context);
    std::reverse(newestFirst.begin(), newestFirst.end());
    launcher->setRecents(newestFirst);
}

void RecentEvents::updateLauncherFromRecents(ClientContext& context, BackDropI* launcher)
{
    if (launcher)
        launcher->setCurrentState(recentEvents(context).isEmpty() ? BackDropI::NO_RECENTS : BackDropI::HAS_RECENTS);
}

} // namespace vx::mobile
