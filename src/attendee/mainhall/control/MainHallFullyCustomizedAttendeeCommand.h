#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee::mainhall {

// The fully customised main hall's command: makes the hall's mediator over
// the module once it is set up, and removes it when the module leaves.
class MainHallFullyCustomizedAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.mainhall.control.MainHallFullyCustomizedAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
    void unregister() override;
};

} // namespace vx::attendee::mainhall
