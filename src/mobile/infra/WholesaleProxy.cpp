/*
 * Keeps one shared branding record as the proxy's data. Neither the constructor nor
 * setWholesaleData stores a null record: the first falls back to defaults(), the second leaves the
 * held one in place.
 */
#include "mobile/infra/WholesaleProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::mobile {

using flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO;

// privacyPolicyUrl counts only when data is null; a given record keeps its own ppURL, even an
// empty one.
WholesaleProxy::WholesaleProxy(std::shared_ptr<TrovBrandingAndTOUConfigFDTO> data, const QString& privacyPolicyUrl)
    : Proxy(infra::InfraModelProxiesNames::WHOLESALE_PROXY, data ? std::move(data) : defaults(privacyPolicyUrl))
{
}

std::shared_ptr<TrovBrandingAndTOUConfigFDTO> WholesaleProxy::wholesaleData() const
{
    // dataAs yields a pointer to the stored shared_ptr, so callers share the record itself, not a
    // copy.
    const auto* held = dataAs<std::shared_ptr<TrovBrandingAndTOUConfigFDTO>>();
    return held ? *held : nullptr;
}

void WholesaleProxy::setWholesaleData(std::shared_ptr<TrovBrandingAndTOUConfigFDTO> data)
{
    if (data)
        setData(std::move(data));
}

std::shared_ptr<TrovBrandingAndTOUConfigFDTO> WholesaleProxy::defaults(const QString& privacyPolicyUrl)
{
    auto record = std::make_shared<TrovBrandingAndTOUConfigFDTO>();
    record->brandDisplayText = DEFAULT_BRAND_DISPLAY_TEXT;
    record->brandImageURL = DEFAULT_BRAND_IMAGE_URL;
    record->ppTitle = DEFAULT_PP_TITLE;
    record->ppURL = privacyPolicyUrl;
    record->touTitle = DEFAULT_TOU_TITLE;
    record->touURL = DEFAULT_TOU_URL;
    return record;
}

} // namespace vx::mobile
