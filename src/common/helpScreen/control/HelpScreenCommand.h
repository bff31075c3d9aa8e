#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::common::helpScreen {

// Puts the frame's help overlay under its mediator, on phones and tablets
// and in a standalone location alike. The frame hands the overlay over as
// the help screen view of its MobileApplicationInterface.
class HelpScreenCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.helpScreen.control.HelpScreenCommand")
public:
    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget* applicationFrame) override;
};

} // namespace vx::common::helpScreen
