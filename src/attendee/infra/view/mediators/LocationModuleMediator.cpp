/*
 * Pairs the given location with the location service looked up through the facade; either may be
 * null, so callers test the entry before using it, as enterWhenReady does before it enters.
 */
#include "attendee/infra/view/mediators/LocationModuleMediator.h"

#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"

namespace vx::attendee {

LocationEntry findLocationEntry(const platform::mvc::Facade& facade,
                                std::shared_ptr<infra::ChangeLocationPayload> location)
{
    LocationEntry entry;
    entry.location = std::move(location);
    entry.service = facade.retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        infra::InfraModelProxiesNames::LOCATION_PROXY);
    return entry;
}

} // namespace vx::attendee
