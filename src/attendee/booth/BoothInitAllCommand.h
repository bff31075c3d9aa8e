#pragma once

#include "attendee/information/InformationPanelNotificationNames.h"
#include "platform/mvc/Command.h"

#include <initializer_list>

namespace vx::attendee::booth {

// The base of both booth forms' init-all commands: the information kiosk's
// command, when the kiosk is built in, runs beside the form's own command,
// in the order the form gives.
class BoothInitAllCommand : public platform::mvc::MacroCommand {
protected:
    // Adds the commands in this order, leaving out a null class (a kiosk that is not built in).
    void addSubCommands(std::initializer_list<platform::mvc::CommandClass> commands);

public:
    // The kiosk's command, found among the declared feature commands.
    static inline const QString& INFORMATION_PANEL_COMMAND =
        information::InformationPanelCommandNames::INFORMATION_PANEL_COMMAND;
};

} // namespace vx::attendee::booth
