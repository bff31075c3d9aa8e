#include "attendee/lounge/LoungeLocation.h"

#include "attendee/lounge/view/LoungeModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::lounge {

void registerLounge(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("LoungeModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<LoungeModule>(name));
}

} // namespace vx::attendee::lounge
