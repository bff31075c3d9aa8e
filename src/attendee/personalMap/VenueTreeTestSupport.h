#pragma once

// The venue tree popups' tests: a venue-structure stub that answers when the test says and a
// connection stub that records the visible-feature calls.
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QStringList>

#include <functional>

namespace vx::attendee::personalMap::test {

class RecordingVenue : public flashproxy::venuestructure::VenueStructureServiceProxy {
public:
    void getVenueStructure(const std::shared_ptr<flashproxy::venuestructure::GetVenueStructureHandlerInterface>& h) override
    {
        handlers << h;
    }
    QList<std::shared_ptr<flashproxy::venuestructure::GetVenueStructureHandlerInterface>> handlers;
};

class RecordingConnection : public flashproxy::helper::FlashClientConnectionProxy {
public:
    void registerVisibleFeature(const std::shared_ptr<flashproxy::helper::RegisterVisibleFeatureHandlerInterface>&,
                                const QString& entityPK, const QString& destination) override
    {
        calls << QStringLiteral("register ") + entityPK + u' ' + destination;
    }
    void unregisterVisibleFeature(const std::shared_ptr<flashproxy::helper::UnregisterVisibleFeatureHandlerInterface>&,
                                  const QString& entityPK, const QString& destination) override
    {
        calls << QStringLiteral("unregister ") + entityPK + u' ' + destination;
    }
    QStringList calls;
};

// Names every entry of the tree by its key, so that rows and pictures show it.
inline void nameByKey(const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& entry)
{
    entry->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
    entry->name->displayName = entry->entryPK;
    for (const auto& child : entry->children)
        nameByKey(child);
}

} // namespace vx::attendee::personalMap::test
