#include "attendee/booth/control/BoothLocation.h"

#include "attendee/booth/view/module/BoothModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::booth {

void registerBooth(platform::mvc::ClientContext& context)
{
    context.get<infra::ModuleRegistry>().registerModule(infra::LocationKey{flashproxy::LocationTypeConstants::BOOTH},
                                                        infra::ModuleType::of<BoothModule>(BoothModule::NAME));
}

} // namespace vx::attendee::booth
