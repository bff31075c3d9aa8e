#include "attendee/coursesHall/CoursesHallLocation.h"

#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"

namespace vx::attendee::coursesHall {

void registerCoursesHall(platform::mvc::ClientContext&)
{
    // Its command is bound by the module while it is on stage.
    const QString name = QStringLiteral("CoursesHallModule");
    infra::ModuleRegistry::registerModule(name, infra::ModuleType::of<CoursesHallModule>(name));
}

} // namespace vx::attendee::coursesHall
