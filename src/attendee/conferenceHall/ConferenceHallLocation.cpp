#include "attendee/conferenceHall/ConferenceHallLocation.h"

#include "attendee/conferenceHall/control/ConferenceHallAttendeeCommand.h"
#include "attendee/conferenceHall/view/modules/ConferenceHallModule.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"

namespace vx::attendee::conferenceHall {

void registerConferenceHall(platform::mvc::ClientContext& context)
{
    const QString name = QStringLiteral("ConferenceHallModule");
    context.get<infra::ModuleRegistry>().registerModule(name, infra::ModuleType::of<ConferenceHallModule>(name));
    context.get<FeatureCommands>().declare(platform::mvc::CommandClass::of<ConferenceHallAttendeeCommand>());
}

} // namespace vx::attendee::conferenceHall
