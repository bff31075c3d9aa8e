#include "attendee/coursesHall/control/CoursesHallAttendeeCommand.h"

#include "attendee/coursesHall/CoursesHallNotificationNames.h"
#include "attendee/coursesHall/view/mediators/CoursesHallModuleMediator.h"
#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "platform/mvc/Facade.h"

namespace vx::attendee::coursesHall {

using Names = CoursesHallNotificationNames;

CoursesHallAttendeeCommand::CoursesHallAttendeeCommand() : ModuleCommand(Names::START_UP, Names::UNREGISTER) {}

void CoursesHallAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == Names::SHOW_EXCEPTION_ALERT) {
        // The server's message, with the alert icon and no title.
        createAlertWindow(notification.bodyIs<QString>() ? notification.bodyAs<QString>() : QString());
        return;
    }
    ModuleCommand::execute(notification);
}

void CoursesHallAttendeeCommand::registerCommands()
{
    if (!facade()->hasCommand(Names::SHOW_EXCEPTION_ALERT))
        facade()->registerCommand(Names::SHOW_EXCEPTION_ALERT,
                                  platform::mvc::CommandClass::of<CoursesHallAttendeeCommand>());
}

void CoursesHallAttendeeCommand::registerMediators(QWidget* view)
{
    if (auto* module = qobject_cast<CoursesHallModule*>(view))
        CoursesHallModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void CoursesHallAttendeeCommand::unregister()
{
    facade()->removeCommand(Names::SHOW_EXCEPTION_ALERT);
    facade()->removeMediator(AttendeeMediatorNames::COURSES_HALL_MEDIATOR + globalPK());
}

} // namespace vx::attendee::coursesHall
