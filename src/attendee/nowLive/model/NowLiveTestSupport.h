#pragma once

// Records for the now-live tests: live locations, a venue tree that holds
// them, and the keys a list shows.

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::nowLive::test {

inline LiveLocation live(const QString& key, const QString& type, double nodeId, const QString& name = {})
{
    auto record = std::make_shared<flashproxy::exhibition::LiveLocationFDTO>();
    record->locationLink = std::make_shared<flashproxy::LinkFDTO>();
    record->locationLink->locationPK = key;
    record->locationLink->locationType = type;
    record->locationLink->nodeId = nodeId;
    record->locationName = std::make_shared<flashproxy::MultilingualTextFDTO>();
    record->locationName->displayName = name.isEmpty() ? key + QStringLiteral(" name") : name;
    return record;
}
// Node ids: W<n> stands at node n, B<n> at 100 + n.
inline LiveLocation webcast(const QString& key, const QString& type = QStringLiteral("LIVE_WEBCAST"),
                            double nodeId = -1, const QString& name = {})
{
    return live(key, type, nodeId >= 0 ? nodeId : key.mid(1).toDouble(), name);
}
inline LiveLocation booth(const QString& key)
{
    return live(key, QStringLiteral("BOOTH"), 100 + key.mid(1).toDouble());
}

inline std::shared_ptr<flashproxy::exhibition::LiveLocationsListFDTO> liveList(QList<LiveLocation> webcasts,
                                                                               QList<LiveLocation> booths)
{
    auto list = std::make_shared<flashproxy::exhibition::LiveLocationsListFDTO>();
    list->webcasts = std::move(webcasts);
    list->booths = std::move(booths);
    return list;
}

inline std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> node(const QString& key, const QString& type,
                                                                            double nodeId)
{
    auto entry = std::make_shared<flashproxy::venuestructure::HierarchyEntryFDTO>();
    entry->entryPK = key;
    entry->locationType = type;
    entry->nodeId = nodeId;
    return entry;
}

// A hall with webcasts W1..W3, MC and MC2, an expo hall with booths B1..B3, and
// W4 standing as a booth at node 40.
inline std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> sampleVenue()
{
    auto root = node(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    auto conference = node(QStringLiteral("CONF"), QStringLiteral("CONFERENCE_HALL"), 2);
    for (const char* key : {"W1", "W2", "W3", "MC", "MC2"})
        conference->children << node(QString::fromLatin1(key), QStringLiteral("LIVE_WEBCAST"), 10);
    auto expo = node(QStringLiteral("EXPO"), QStringLiteral("EXHIBITION_HALL"), 3);
    for (const char* key : {"B1", "B2", "B3"})
        expo->children << node(QString::fromLatin1(key), QStringLiteral("BOOTH"), 30);
    expo->children << node(QStringLiteral("W4"), QStringLiteral("BOOTH"), 40);
    root->children << conference << expo;
    return root;
}

inline LiveLocation recordAt(const platform::collections::ListCollection& list, int index)
{
    return list.getItemAt(index).value<platform::collections::ObjectRef>().as<flashproxy::exhibition::LiveLocationFDTO>();
}

inline QStringList keys(const platform::collections::ListCollection& list)
{
    QStringList result;
    for (int i = 0; i < list.length(); ++i)
        result << recordAt(list, i)->locationLink->locationPK;
    return result;
}

} // namespace vx::attendee::nowLive::test
