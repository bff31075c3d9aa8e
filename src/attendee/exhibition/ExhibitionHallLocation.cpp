#include "attendee/exhibition/ExhibitionHallLocation.h"

#include "attendee/exhibition/view/ExhibitionHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::exhibition {

void registerExhibitionHall(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("ExhibitionHallModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<ExhibitionHallModule>(name));
}

} // namespace vx::attendee::exhibition
