#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::lounge {

// Makes the lounge's mediator while the module is on stage; on leaving it
// closes the lounge chat and removes the mediator and the social panels.
class LoungeAttendeeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.lounge.control.LoungeAttendeeCommand")
public:
    LoungeAttendeeCommand();
    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget* module) override;
    void unregister() override;
};

} // namespace vx::attendee::lounge
