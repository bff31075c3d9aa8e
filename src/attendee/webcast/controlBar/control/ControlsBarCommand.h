#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::webcast {

// The control bar's part of the webcast location's start-up: offers the
// start-up chain the maker of the bar's mediator while the location stays.
class ControlsBarCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.controlBar.control.ControlsBarCommand")
public:
    ControlsBarCommand();

    void registerProxies() override {}
    void registerCommands() override;
    void registerMediators(QWidget*) override {}
    void unregister() override;
};

// Puts the control bar into the client: its command joins the webcast
// location's start-up and unregister.
void registerControlBar(platform::mvc::ClientContext& context);

} // namespace vx::attendee::webcast
