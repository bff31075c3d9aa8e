#include "attendee/moderatedChat/ModeratedChatLocation.h"

#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::moderatedChat {

void registerModeratedChat(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("ModeratedChatModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<ModeratedChatModule>(name));
}

} // namespace vx::attendee::moderatedChat
