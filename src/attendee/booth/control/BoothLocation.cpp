#include "attendee/booth/control/BoothLocation.h"

#include "attendee/booth/view/module/BoothModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"

namespace vx::attendee::booth {

void registerBooth(platform::mvc::ClientContext&)
{
    const QString name = QStringLiteral("BoothModule");
    infra::ModuleRegistry::registerModule(name, infra::ModuleType::of<BoothModule>(name));
}

} // namespace vx::attendee::booth
