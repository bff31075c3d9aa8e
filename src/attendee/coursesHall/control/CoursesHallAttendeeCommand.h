#pragma once

#include "common/infra/control/ModuleCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::coursesHall {

// The courses hall's command, bound while the hall's module is on stage:
// the hall's mediator and its exception alert.
class CoursesHallAttendeeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.coursesHall.control.CoursesHallAttendeeCommand")
public:
    CoursesHallAttendeeCommand();
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override {}
    void registerCommands() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    // The names the command binds itself to, each with its answer.
    static const platform::mvc::NotificationTable<CoursesHallAttendeeCommand>& notifications();
};

} // namespace vx::attendee::coursesHall
