/*
 * Ties the hall's notifications to one command class and unties them when the hall goes. A single
 * static table drives it all: registration walks its names, execution dispatches through it and
 * removal walks the same names again, so a row added to the table needs no matching edit
 * elsewhere. The mediator is handled apart from the table, created from the view and removed by
 * its key.
 */
#include "attendee/coursesHall/control/CoursesHallAttendeeCommand.h"

#include "attendee/coursesHall/CoursesHallNotificationNames.h"
#include "attendee/coursesHall/view/mediators/CoursesHallModuleMediator.h"
#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::coursesHall {

using Names = CoursesHallNotificationNames;

CoursesHallAttendeeCommand::CoursesHallAttendeeCommand() : ModuleCommand(Names::START_UP, Names::UNREGISTER) {}

const platform::mvc::NotificationTable<CoursesHallAttendeeCommand>& CoursesHallAttendeeCommand::notifications()
{
    using Self = CoursesHallAttendeeCommand;
    using Notification = platform::mvc::Notification;
    // The fallback names ModuleCommand::execute in full: a plain virtual call would come back to
    // this table and recurse without end.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_EXCEPTION_ALERT,
                [](Self& self, const QString& message) {
                    // The server's message, with the alert icon and no title.
                    self.createAlertWindow(message);
                })
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void CoursesHallAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void CoursesHallAttendeeCommand::registerCommands()
{
    // A name that already has a command keeps it.
    for (const QString& name : notifications().names(*this))
        if (!facade()->hasCommand(name))
            facade()->registerCommand(name, platform::mvc::CommandClass::of<CoursesHallAttendeeCommand>());
}

void CoursesHallAttendeeCommand::registerMediators(QWidget* view)
{
    // A view of any other type gets no mediator.
    if (auto* module = qobject_cast<CoursesHallModule*>(view))
        CoursesHallModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void CoursesHallAttendeeCommand::unregister()
{
    for (const QString& name : notifications().names(*this))
        facade()->removeCommand(name);
    // The global key is appended, so the removal names one hall's mediator and not the bare
    // mediator name.
    facade()->removeMediator(AttendeeMediatorNames::COURSES_HALL_MEDIATOR + globalPK());
}

} // namespace vx::attendee::coursesHall
