/*
 * Ties the moderated chat's location type to its module class in the client's module registry.
 */
#include "attendee/moderatedChat/ModeratedChatLocation.h"

#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::moderatedChat {

void registerModeratedChat(platform::mvc::ClientContext& context)
{
    // The key is built from the location type alone, without a room's own key, so one registration
    // covers different chat rooms.
    context.get<infra::ModuleRegistry>().registerModule(
        infra::LocationKey{flashproxy::LocationTypeConstants::MODERATED_CHAT},
        infra::ModuleType::of<ModeratedChatModule>(ModeratedChatModule::NAME));
}

} // namespace vx::attendee::moderatedChat
