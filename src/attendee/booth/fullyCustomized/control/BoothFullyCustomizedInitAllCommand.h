#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee::booth {

// The fully customised booth's start-up and unregister: the booth's own
// command, then the information kiosk's.
class BoothFullyCustomizedInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.BoothFullyCustomizedInitAllCommand")
public:
    // The kiosk's command, found among the declared feature commands.
    static inline const QString INFORMATION_PANEL_COMMAND =
        QStringLiteral("com.kestrova.attendee.information.control.InformationPanelCommand");

protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::booth
