#include "attendee/lounge/LoungeLocation.h"

#include "attendee/lounge/view/LoungeModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"

namespace vx::attendee::lounge {

void registerLounge(platform::mvc::ClientContext&)
{
    const QString name = QStringLiteral("LoungeModule");
    infra::ModuleRegistry::registerModule(name, infra::ModuleType::of<LoungeModule>(name));
}

} // namespace vx::attendee::lounge
