#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee::booth {

// The fully customised booth's start-up and unregister: the booth's own
// command, then the information kiosk's.
class BoothFullyCustomizedInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.BoothFullyCustomizedInitAllCommand")
protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::booth
