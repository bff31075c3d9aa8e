#include "attendee/courseOverview/CourseOverviewLocation.h"

#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::courseOverview {

void registerCourseOverview(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("CourseOverviewModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<CourseOverviewModule>(name));
}

} // namespace vx::attendee::courseOverview
