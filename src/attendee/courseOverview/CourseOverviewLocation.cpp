#include "attendee/courseOverview/CourseOverviewLocation.h"

#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"

namespace vx::attendee::courseOverview {

void registerCourseOverview(platform::mvc::ClientContext&)
{
    const QString name = QStringLiteral("CourseOverviewModule");
    infra::ModuleRegistry::registerModule(name, infra::ModuleType::of<CourseOverviewModule>(name));
}

} // namespace vx::attendee::courseOverview
