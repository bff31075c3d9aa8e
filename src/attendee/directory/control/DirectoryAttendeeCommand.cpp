#include "attendee/directory/control/DirectoryAttendeeCommand.h"

#include "attendee/directory/view/components/DirectoryViewInterface.h"
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"

namespace vx::attendee::directory {

using infra::InfraModelProxiesNames;

void DirectoryAttendeeCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::venuestructure::VenueStructureServiceProxy>());
}

void DirectoryAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    auto* view = frame ? qobject_cast<DirectoryViewInterface*>(frame->directory()) : nullptr;
    // A frame without a directory view gets no directory.
    if (view)
        DirectoryViewMediator::createUsingComponent(infra::EntityPK(globalPK()), view);
}

void registerDirectory(platform::mvc::ClientContext& context)
{
    context.get<FeatureCommands>().declare(platform::mvc::CommandClass::of<DirectoryAttendeeCommand>());
}

} // namespace vx::attendee::directory
