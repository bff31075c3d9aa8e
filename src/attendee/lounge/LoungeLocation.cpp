/*
 * Ties the lounge location type to LoungeModule, under that module's own name, in the context's
 * ModuleRegistry; the context must be able to supply that registry when this is called.
 */
#include "attendee/lounge/LoungeLocation.h"

#include "attendee/lounge/view/LoungeModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::lounge {

void registerLounge(platform::mvc::ClientContext& context)
{
    context.get<infra::ModuleRegistry>().registerModule(infra::LocationKey{flashproxy::LocationTypeConstants::LOUNGE},
                                                        infra::ModuleType::of<LoungeModule>(LoungeModule::NAME));
}

} // namespace vx::attendee::lounge
