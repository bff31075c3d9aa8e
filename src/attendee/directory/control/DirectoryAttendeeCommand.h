#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::directory {

// Wires the venue directory on the frame's directory view, under the global
// key; registers the venue-structure stub it calls.
class DirectoryAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.directory.control.DirectoryAttendeeCommand")
public:
    void registerProxies() override;
    void registerCommands() override {}
    void registerMediators(QWidget* applicationFrame) override;
};

// Puts the directory into the client: its feature command.
void registerDirectory(platform::mvc::ClientContext& context);

} // namespace vx::attendee::directory
