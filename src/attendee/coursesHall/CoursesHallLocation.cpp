#include "attendee/coursesHall/CoursesHallLocation.h"

#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::coursesHall {

void registerCoursesHall(platform::mvc::ClientContext& context)
{
    // Its command is bound by the module while it is on stage.
    context.get<infra::ModuleRegistry>().registerModule(
        infra::LocationKey{flashproxy::LocationTypeConstants::COURSES_HALL},
        infra::ModuleType::of<CoursesHallModule>(CoursesHallModule::NAME));
}

} // namespace vx::attendee::coursesHall
