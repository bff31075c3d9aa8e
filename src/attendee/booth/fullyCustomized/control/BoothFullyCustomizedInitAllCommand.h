#pragma once

#include "attendee/booth/BoothInitAllCommand.h"

namespace vx::attendee::booth {

// The fully customised booth's start-up and unregister: the booth's own
// command, then the information kiosk's.
class BoothFullyCustomizedInitAllCommand : public BoothInitAllCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.BoothFullyCustomizedInitAllCommand")
protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::booth
