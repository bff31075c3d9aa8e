#pragma once

#include "attendee/booth/BoothInitAllCommand.h"

namespace vx::attendee::booth {

// The template booth's start-up and unregister: the information kiosk's
// command, when the kiosk is built in, then the booth's own command.
class BoothAttendeeInitAllCommand : public BoothInitAllCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.BoothAttendeeInitAllCommand")
protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::booth
