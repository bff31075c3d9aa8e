/*
 * Runs the course data's command ahead of the page's, so at start-up the data proxy is already
 * registered when the page's command gets its turn.
 */
#include "attendee/courseOverview/control/CourseOverviewInitAllCommand.h"

#include "attendee/courseOverview/control/CourseOverviewAttendeeCommand.h"
#include "attendee/courseOverview/control/data/CourseDataCommand.h"

namespace vx::attendee::courseOverview {

void CourseOverviewInitAllCommand::initializeMacroCommand()
{
    addSubCommand(platform::mvc::CommandClass::of<CourseDataCommand>());
    addSubCommand(platform::mvc::CommandClass::of<CourseOverviewAttendeeCommand>());
}

} // namespace vx::attendee::courseOverview
