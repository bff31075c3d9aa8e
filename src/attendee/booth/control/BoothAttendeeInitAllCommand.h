#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee::booth {

// The template booth's start-up and unregister: the information kiosk's
// command, when the kiosk is built in, then the booth's own command.
class BoothAttendeeInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.BoothAttendeeInitAllCommand")
public:
    // The kiosk's command, found among the declared feature commands.
    static inline const QString INFORMATION_PANEL_COMMAND =
        QStringLiteral("com.kestrova.attendee.information.control.InformationPanelCommand");

protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::booth
