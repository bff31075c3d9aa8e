#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::mobile {

// Puts the main top bar's mediator over the phone frame's main top bar.
class PhoneMainTopBarAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.attendee.control.PhoneMainTopBarAttendeeCommand")
public:
    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget* applicationFrame) override;
};

} // namespace vx::mobile
