#include "attendee/booth/fullyCustomized/control/BoothFullyCustomizedInitAllCommand.h"

#include "attendee/booth/fullyCustomized/control/FullyCustomizedBoothAttendeeCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

namespace vx::attendee::booth {

void BoothFullyCustomizedInitAllCommand::initializeMacroCommand()
{
    // The kiosk's command, when the kiosk is built in, binds the kiosk's
    // notifications and makes the booth's content stubs.
    addSubCommands({platform::mvc::CommandClass::of<FullyCustomizedBoothAttendeeCommand>(),
                    facade()->context().get<FeatureCommands>().find(INFORMATION_PANEL_COMMAND)});
}

} // namespace vx::attendee::booth
