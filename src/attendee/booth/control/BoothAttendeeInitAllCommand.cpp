#include "attendee/booth/control/BoothAttendeeInitAllCommand.h"

#include "attendee/booth/control/BoothAttendeeCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

namespace vx::attendee::booth {

void BoothAttendeeInitAllCommand::initializeMacroCommand()
{
    // The kiosk's first, so that the content stubs (the booth's among them)
    // exist before the booth mediator.
    addSubCommands({facade()->context().get<FeatureCommands>().find(INFORMATION_PANEL_COMMAND),
                    platform::mvc::CommandClass::of<BoothAttendeeCommand>()});
}

} // namespace vx::attendee::booth
