#include "attendee/infra/model/AttendeeMainApplicationProxy.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QtNumeric>

namespace vx::attendee {

using flashproxy::LocationTypeConstants;
using infra::ChangeLocationPayload;

namespace {

// Node ids compare as numbers: one that is not a number equals nothing.
bool sameLocation(const ChangeLocationPayload& entry, const QString& pk, const QString& type, double nodeId)
{
    return entry.locationPK == pk && entry.locationType == type && entry.nodeId == nodeId;
}

bool isShownOnPhone(const QString& defaultLocationType)
{
    static const QStringList types{LocationTypeConstants::MAIN_HALL, LocationTypeConstants::CONFERENCE_HALL,
                                   LocationTypeConstants::ON_DEMAND_WEBCAST, LocationTypeConstants::LIVE_WEBCAST,
                                   LocationTypeConstants::RESOURCE_CENTER};
    return types.contains(defaultLocationType);
}

} // namespace

AttendeeMainApplicationProxy::AttendeeMainApplicationProxy()
    : BaseProxy(infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY), _nodeId(qQNaN()), _activityId(qQNaN())
{
}

void AttendeeMainApplicationProxy::init()
{
    const auto exhibition = facade()->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(
        infra::InfraModelProxiesNames::EXHIBITION_PROXY);
    if (!exhibition) {
        logger().error(QStringLiteral("No exhibition service to ask for the venue data"));
        return;
    }
    exhibition->initializeTrov(infra::handlerOf<flashproxy::exhibition::InitializeTrovHandlerInterface>(this));
}

void AttendeeMainApplicationProxy::initializeTrovHandleReturn(
    std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO> configuration)
{
    storeInitData(configuration);
}

void AttendeeMainApplicationProxy::initializeTrovHandleReturn(
    const std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO>& result)
{
    storeInitData(result);
}

void AttendeeMainApplicationProxy::storeInitData(const std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO>& result)
{
    _trovInitData = result;
    if (platform::runtime::RunningDevice::isPhone())
        _isDefaultLocationSupported = result && isShownOnPhone(result->defaultLocationType);
    _isInitialized = true;
    sendNotification(AttendeeNotificationNames::MAIN_APPLICATION_PROXY_INITIALIZED);
}

void AttendeeMainApplicationProxy::pushCurrentLocationToPrevious()
{
    if (!_visitedLocations.isEmpty() && sameLocation(*_visitedLocations.last(), _locationPK, _locationType, _nodeId))
        return;
    auto entry = std::make_shared<ChangeLocationPayload>(_locationPK, _locationType, _nodeId);
    entry->activityId = -1;
    _visitedLocations.append(entry);
}

std::shared_ptr<ChangeLocationPayload> AttendeeMainApplicationProxy::popLastLocation()
{
    if (_visitedLocations.isEmpty())
        return nullptr;
    return _visitedLocations.takeLast();
}

std::shared_ptr<ChangeLocationPayload> AttendeeMainApplicationProxy::lastLocation() const
{
    return _visitedLocations.isEmpty() ? nullptr : _visitedLocations.last();
}

} // namespace vx::attendee
