#include "attendee/booth/fullyCustomized/control/BoothFullyCustomizedInitAllCommand.h"

#include "attendee/booth/fullyCustomized/control/FullyCustomizedBoothAttendeeCommand.h"
#include "attendee/information/control/InformationPanelCommand.h"

namespace vx::attendee::booth {

void BoothFullyCustomizedInitAllCommand::initializeMacroCommand()
{
    addSubCommand(platform::mvc::CommandClass::of<FullyCustomizedBoothAttendeeCommand>());
    addSubCommand(platform::mvc::CommandClass::of<information::InformationPanelCommand>());
}

} // namespace vx::attendee::booth
