/*
 * Enters the course page's module type and its name in the client's module registry, keyed by the
 * course location type, so that a course location can be matched to the module that shows it.
 */
#include "attendee/courseOverview/CourseOverviewLocation.h"

#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::courseOverview {

void registerCourseOverview(platform::mvc::ClientContext& context)
{
    context.get<infra::ModuleRegistry>().registerModule(infra::LocationKey{flashproxy::LocationTypeConstants::COURSE},
                                                        infra::ModuleType::of<CourseOverviewModule>(CourseOverviewModule::NAME));
}

} // namespace vx::attendee::courseOverview
