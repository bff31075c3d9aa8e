#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee::lounge {

// Makes the lounge's mediator while the module is on stage; on leaving it
// closes the lounge chat and removes the mediator and the social panels.
class LoungeAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.lounge.control.LoungeAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget* module) override;
    void unregister() override;
};

} // namespace vx::attendee::lounge
