#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee::courseOverview {

// The course module's start-up and unregister: the course data's command
// first, then the course page's.
class CourseOverviewInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.courseOverview.control.CourseOverviewInitAllCommand")
protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::courseOverview
