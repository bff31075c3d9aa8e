#include "attendee/booth/fullyCustomized/BoothFullyCustomizedLocation.h"

#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedModule.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::booth {

void registerBoothFullyCustomized(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("BoothFullyCustomizedModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<BoothFullyCustomizedModule>(name));
}

} // namespace vx::attendee::booth
