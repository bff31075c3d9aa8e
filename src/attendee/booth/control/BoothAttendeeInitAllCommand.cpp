#include "attendee/booth/control/BoothAttendeeInitAllCommand.h"

#include "attendee/booth/control/BoothAttendeeCommand.h"
#include "attendee/infra/features/FeatureCommands.h"

namespace vx::attendee::booth {

void BoothAttendeeInitAllCommand::initializeMacroCommand()
{
    // First, so that the content stubs (the booth's among them) exist before
    // the booth mediator.
    const platform::mvc::CommandClass kiosk = FeatureCommands::find(INFORMATION_PANEL_COMMAND);
    if (!kiosk.isNull())
        addSubCommand(kiosk);
    addSubCommand(platform::mvc::CommandClass::of<BoothAttendeeCommand>());
}

} // namespace vx::attendee::booth
