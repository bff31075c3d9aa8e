// The passes of features that are not in the client yet, as far as the
// navigation needs them: the venue tree, which the phone's first location is
// chosen from, and on phones a placeholder for each location screen.
#include "attendee/infra/features/ConferenceHallAttendeeCommand.h"
#include "attendee/infra/features/DirectoryAttendeeCommand.h"
#include "attendee/infra/features/MainHallAttendeeCommand.h"
#include "attendee/infra/features/ResourceJobCenterAttendeeCommand.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/mediators/PhoneLocationPlaceholderMediator.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"

namespace vx::attendee {

using infra::InfraModelProxiesNames;

namespace {

template <typename Stub>
void registerWhenAbsent(platform::mvc::Facade& facade, const QString& name)
{
    if (!facade.hasProxy(name))
        facade.registerProxy(std::make_shared<Stub>());
}

void registerVenueStructure(platform::mvc::Facade& facade)
{
    registerWhenAbsent<flashproxy::venuestructure::VenueStructureServiceProxy>(
        facade, InfraModelProxiesNames::VENUE_STRUCTURE_PROXY);
}

void registerPhoneLocation(const std::shared_ptr<infra::FlashVarsProxyI>& vars, QWidget* applicationFrame,
                           const QString& locationType)
{
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    if (!frame || !platform::runtime::RunningDevice::isPhone())
        return;
    const QString key = vars ? vars->globalPK() : infra::FlashVarsProxyI::GLOBAL_PK;
    PhoneLocationPlaceholderMediator::createUsingComponent(infra::EntityPK(key), locationType, frame);
}

} // namespace

void MainHallAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    registerPhoneLocation(flashVarsProxy(), applicationFrame, flashproxy::LocationTypeConstants::MAIN_HALL);
}

void ConferenceHallAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    registerPhoneLocation(flashVarsProxy(), applicationFrame, flashproxy::LocationTypeConstants::CONFERENCE_HALL);
}

void ResourceJobCenterAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    registerPhoneLocation(flashVarsProxy(), applicationFrame, flashproxy::LocationTypeConstants::RESOURCE_CENTER);
}

void DirectoryAttendeeCommand::registerProxies()
{
    registerVenueStructure(*facade());
}

} // namespace vx::attendee
