#include "attendee/booth/fullyCustomized/control/BoothFullyCustomizedInitAllCommand.h"

#include "attendee/booth/fullyCustomized/control/FullyCustomizedBoothAttendeeCommand.h"
#include "attendee/infra/features/FeatureCommands.h"

namespace vx::attendee::booth {

void BoothFullyCustomizedInitAllCommand::initializeMacroCommand()
{
    addSubCommand(platform::mvc::CommandClass::of<FullyCustomizedBoothAttendeeCommand>());
    // The kiosk's command, when the kiosk is built in: it binds the kiosk's
    // notifications and makes the booth's content stubs.
    const platform::mvc::CommandClass kiosk = FeatureCommands::find(INFORMATION_PANEL_COMMAND);
    if (!kiosk.isNull())
        addSubCommand(kiosk);
}

} // namespace vx::attendee::booth
