#include "attendee/booth/control/BoothLocation.h"

#include "attendee/booth/view/BoothParts.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::booth {

namespace {

// The template id of a booth drawn on a background of its own.
constexpr double BACKGROUND_TEMPLATE = 1500;

} // namespace

void registerBooth(platform::mvc::ClientContext& context)
{
    context.get<BoothParts>().addBackgroundTemplate(BACKGROUND_TEMPLATE);
    context.get<infra::ModuleRegistry>().registerModule(infra::LocationKey{flashproxy::LocationTypeConstants::BOOTH},
                                                        infra::ModuleType::of<BoothModule>(BoothModule::NAME));
}

} // namespace vx::attendee::booth
