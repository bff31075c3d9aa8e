/*
 * Builds the record by calling the interface's own virtual getters, so an implementing proxy
 * supplies the values and inherits the assembly. The client type and slide image type are fixed
 * here and do not come from the session.
 */
#include "common/infra/model/interfaces/FlashVarsProxyI.h"

#include "platform/amf/NumberText.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::infra {

std::shared_ptr<flashproxy::helper::UserWindowFDTO> FlashVarsProxyI::generatedUserWindowFTDO() const
{
    auto window = std::make_shared<flashproxy::helper::UserWindowFDTO>();
    window->exhibitionPK = exhibitionPK();
    window->userPK = userPK();
    // Language "en" and country "US" give "en_US"; the underscore is added even when either part
    // is empty.
    window->locale = language() + QLatin1Char('_') + country();
    window->locationPK = initialLocationPK();
    window->sessionRole = role();
    window->sessionSuffix = platform::amf::numberText(sessionSuffix());
    window->ticket = ticket();
    window->timeZone = timezoneId();
    window->windowId = windowId();
    window->venuePK = venuePK();
    window->eventPK = eventPK();
    window->clientType = flashproxy::ClientTypeConstants::ANDROID_BLAZEDS;
    window->slideImageType = QStringLiteral("JPG");
    return window;
}

} // namespace vx::infra
