#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee::topbar {

// Registers the services the top bar calls and, on tablets, puts the top bar
// mediator over the frame's top bar. The init-all command does not run it in
// a standalone location.
class TopBarAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.topbar.control.TopBarAttendeeCommand")
public:
    void registerProxies() override;
    void registerCommands() override {}
    void registerMediators(QWidget* applicationFrame) override;
};

} // namespace vx::attendee::topbar
