#include "attendee/coursesHall/CoursesHallLocation.h"

#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::coursesHall {

void registerCoursesHall(platform::mvc::ClientContext& context)
{
    // Its command is bound by the module while it is on stage.
    const QString name = QStringLiteral("CoursesHallModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<CoursesHallModule>(name));
}

} // namespace vx::attendee::coursesHall
