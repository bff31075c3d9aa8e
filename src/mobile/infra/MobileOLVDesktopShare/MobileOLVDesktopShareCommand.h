#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::mobile {

// The desktop-sharing viewer's part of the webcast location's start-up: while
// the location stays, the webcast finds the viewer's popup class and the
// hooks by which its model and cue points drive the viewer.
class MobileOLVDesktopShareCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.infra.MobileOLVDesktopShare.control.MobileOLVDesktopShareCommand")
public:
    MobileOLVDesktopShareCommand();

    void registerProxies() override {}
    void registerCommands() override;
    void registerMediators(QWidget*) override {}
    void unregister() override;
};

// Puts the desktop-sharing viewer into the client: its command joins the
// webcast location's start-up and unregister.
void registerDesktopShare(platform::mvc::ClientContext& context);

} // namespace vx::mobile
