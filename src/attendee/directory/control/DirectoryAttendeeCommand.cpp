/*
 * Declares the directory as a feature command of the client and supplies the two steps that
 * command overrides. One puts the venue-structure proxy on the facade, the other ties a mediator
 * to the directory view found on the application frame.
 */
#include "attendee/directory/control/DirectoryAttendeeCommand.h"

#include "attendee/directory/view/components/DirectoryViewInterface.h"
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/searchContent/SearchContentCommandNames.h"
#include "attendee/topbar/control/TopBarAttendeeCommand.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"

namespace vx::attendee::directory {

using infra::InfraModelProxiesNames;

void DirectoryAttendeeCommand::registerProxies()
{
    // A proxy already registered under this name stays in place, so running the step again does
    // not replace it.
    if (!facade()->hasProxy(InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::venuestructure::VenueStructureServiceProxy>());
}

void DirectoryAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    // Both casts give null for a null pointer or another type. The conditional keeps directory()
    // from being called on a null frame, so a frame of another kind ends up like one without a
    // directory view.
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    auto* view = frame ? qobject_cast<DirectoryViewInterface*>(frame->directory()) : nullptr;
    // A frame without a directory view gets no directory.
    if (view)
        DirectoryViewMediator::createUsingComponent(infra::EntityPK(globalPK()), view);
}

void registerDirectory(platform::mvc::ClientContext& context)
{
    // After the content search, whose window the top bar opens: the two
    // hear the top bar in that order.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<DirectoryAttendeeCommand>(),
        .only = FeatureCommand::NOT_STANDALONE,
        .follows = {QString::fromLatin1(topbar::TopBarAttendeeCommand::QUALIFIED_NAME),
                    searchContent::SearchContentCommandNames::SEARCH_CONTENT_WINDOW_COMMAND}});
}

} // namespace vx::attendee::directory
