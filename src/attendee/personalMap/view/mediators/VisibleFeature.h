#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/helper/pub/FlashClientConnectionInterface.h"

#include <QString>

namespace vx::attendee::personalMap {

// The feature name under which the server pushes a service's messages to a popup: the part of
// the service's registry name after its last dot.
inline QString visibleFeatureName(const QString& registryName)
{
    return registryName.mid(registryName.lastIndexOf(u'.') + 1);
}

// Asks the server to push (or stop pushing) the feature's messages for the entity while a
// popup shows them; the mediator takes the answers and ignores them.
template <class Mediator>
void setVisibleFeature(Mediator* mediator, const platform::mvc::Facade& facade, bool registered,
                       const QString& entityPK, const QString& feature)
{
    namespace helper = flashproxy::helper;
    const auto connection = facade.retrieveProxyAs<helper::FlashClientConnectionInterface>(
        infra::InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY);
    if (!connection)
        return;
    if (registered)
        connection->registerVisibleFeature(infra::handlerOf<helper::RegisterVisibleFeatureHandlerInterface>(mediator),
                                           entityPK, feature);
    else
        connection->unregisterVisibleFeature(
            infra::handlerOf<helper::UnregisterVisibleFeatureHandlerInterface>(mediator), entityPK, feature);
}

} // namespace vx::attendee::personalMap
