/*
 * Looks up the file service and passes its view call as a closure to the get-file cache.
 */
#include "attendee/infra/model/FileViewing.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/CachedGetFileMethodProxyI.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"

namespace vx::attendee {

bool viewFile(const platform::mvc::Facade& facade,
              const std::shared_ptr<flashproxy::files::ViewFileHandlerInterface>& handler,
              double id, const QString& holderPK)
{
    const auto service = facade.retrieveProxyAs<flashproxy::files::FileServiceInterface>(
        infra::InfraModelProxiesNames::FILES_PROXY);
    // Leaving before the caching call keeps an earlier remembered call in place.
    if (!service)
        return false;
    // Captured by value, so a replay after this function returns still has its arguments.
    infra::callCachingGetFile(facade, [service, handler, id, holderPK] {
        service->viewFile(handler, id, holderPK);
    });
    return true;
}

} // namespace vx::attendee
