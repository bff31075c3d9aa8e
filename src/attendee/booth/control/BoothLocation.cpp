#include "attendee/booth/control/BoothLocation.h"

#include "attendee/booth/view/module/BoothModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::booth {

void registerBooth(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("BoothModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<BoothModule>(name));
}

} // namespace vx::attendee::booth
