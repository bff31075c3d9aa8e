#include "attendee/infra/view/mediators/LocationModuleMediator.h"

#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"

namespace vx::attendee {

LocationEntry findLocationEntry(const platform::mvc::Facade& facade, const infra::MainApplicationProxyInterface* main)
{
    LocationEntry entry;
    entry.pending = main ? main->pendingChangeLocation() : nullptr;
    entry.service = facade.retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        infra::InfraModelProxiesNames::LOCATION_PROXY);
    return entry;
}

} // namespace vx::attendee
