/*
 * Ties the booth location type, in its fully customised variant, to its tablet module in the
 * client's module registry.
 */
#include "attendee/booth/fullyCustomized/BoothFullyCustomizedLocation.h"

#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedModule.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::booth {

void registerBoothFullyCustomized(platform::mvc::ClientContext& context)
{
    // The variant is part of the key: registerBooth enters BoothModule under the same BOOTH type
    // without it, so this argument keeps the two apart.
    context.get<infra::ModuleRegistry>().registerModule(
        infra::LocationKey{flashproxy::LocationTypeConstants::BOOTH, infra::LocationVariant::FullyCustomized},
        infra::ModuleType::of<BoothFullyCustomizedModule>(BoothFullyCustomizedModule::NAME));
}

} // namespace vx::attendee::booth
