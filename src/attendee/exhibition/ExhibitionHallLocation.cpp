#include "attendee/exhibition/ExhibitionHallLocation.h"

#include "attendee/exhibition/view/ExhibitionHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"

namespace vx::attendee::exhibition {

void registerExhibitionHall(platform::mvc::ClientContext&)
{
    const QString name = QStringLiteral("ExhibitionHallModule");
    infra::ModuleRegistry::registerModule(name, infra::ModuleType::of<ExhibitionHallModule>(name));
}

} // namespace vx::attendee::exhibition
