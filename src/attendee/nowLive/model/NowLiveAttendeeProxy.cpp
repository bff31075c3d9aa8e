#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"

#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterface.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::nowLive {

using flashproxy::LocationTypeConstants;
using infra::InfraModelProxiesNames;
using platform::collections::ListCollection;
using platform::collections::ObjectRef;
using platform::collections::objectItem;

namespace {

LiveLocation recordAt(const ListCollection& list, int index)
{
    return list.getItemAt(index).value<ObjectRef>().as<flashproxy::exhibition::LiveLocationFDTO>();
}

QString typeOf(const LiveLocation& record)
{
    return record && record->locationLink ? record->locationLink->locationType : QString();
}

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

// Announces the head of a non-empty list as updated.
void touchFirst(ListCollection& list)
{
    if (list.length() > 0)
        list.itemUpdated(list.getItemAt(0));
}

} // namespace

NowLiveAttendeeProxy::NowLiveAttendeeProxy()
    : BaseProxy(InfraModelProxiesNames::NOW_LIVE_PROXY), _liveBooths(std::make_unique<ListCollection>()),
      _liveWebcasts(std::make_unique<ListCollection>()), _allLiveLocations(std::make_unique<ListCollection>())
{
}

NowLiveAttendeeProxy::~NowLiveAttendeeProxy() = default;

int NowLiveAttendeeProxy::totalNumOfLiveLocations() const
{
    return _liveBooths->length() + _liveWebcasts->length();
}

void NowLiveAttendeeProxy::initialize()
{
    if (const auto exhibition = facade()->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(
            InfraModelProxiesNames::EXHIBITION_PROXY))
        exhibition->getLiveLocations(infra::handlerOf<flashproxy::exhibition::GetLiveLocationsHandlerInterface>(this));
    else
        logger().error(QStringLiteral("no exhibition service to ask what is live"));
    if (const auto venue = facade()->retrieveProxyAs<flashproxy::venuestructure::VenueStructureServiceInterface>(
            InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        venue->getVenueStructure(
            infra::handlerOf<flashproxy::venuestructure::GetVenueStructureHandlerInterface>(this));
    else
        logger().error(QStringLiteral("no venue-structure service to ask the venue tree"));
}

bool NowLiveAttendeeProxy::isFirst(const LiveLocation& record) const
{
    const ListCollection* list = isWebcast(record) ? _liveWebcasts.get() : isBooth(record) ? _liveBooths.get() : nullptr;
    return list && list->length() > 0 && recordAt(*list, 0) == record;
}

bool NowLiveAttendeeProxy::isWebcast(const LiveLocation& record) const
{
    return isWebcastByType(typeOf(record));
}

bool NowLiveAttendeeProxy::isBooth(const LiveLocation& record) const
{
    return isBoothByType(typeOf(record));
}

bool NowLiveAttendeeProxy::isWebcastByType(const QString& locationType) const
{
    static const QStringList everywhere{LocationTypeConstants::LIVE_WEBCAST, LocationTypeConstants::ON_DEMAND_WEBCAST,
                                        LocationTypeConstants::EXTERNAL_WEBCAST,
                                        LocationTypeConstants::K31_EXTERNAL_WEBCAST};
    if (everywhere.contains(locationType))
        return true;
    return !isPhone() && locationType == LocationTypeConstants::MODERATED_CHAT;
}

bool NowLiveAttendeeProxy::isBoothByType(const QString& locationType) const
{
    return !isPhone() && locationType == LocationTypeConstants::BOOTH;
}

bool NowLiveAttendeeProxy::listHolds(const ListCollection& list, const QString& locationPK,
                                     const QString& locationType)
{
    for (int i = 0; i < list.length(); ++i) {
        const LiveLocation record = recordAt(list, i);
        if (record && record->locationLink && record->locationLink->locationPK == locationPK &&
            record->locationLink->locationType == locationType)
            return true;
    }
    return false;
}

bool NowLiveAttendeeProxy::isLocationLive(double, const QString& locationPK, const QString& locationType) const
{
    if (isBoothByType(locationType))
        return listHolds(*_liveBooths, locationPK, locationType);
    if (isWebcastByType(locationType))
        return listHolds(*_liveWebcasts, locationPK, locationType);
    return false;
}

bool NowLiveAttendeeProxy::isDefaultLocation(const QString& locationPK, const QString& locationType,
                                             double nodeId) const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto init = main ? main->trovInitData() : nullptr;
    return init && init->defaultLocationPK == locationPK && init->defaultLocationType == locationType &&
           init->defaultLocationNodeId == nodeId;
}

bool NowLiveAttendeeProxy::areTheSameLocation(const LiveLocation& a, const LiveLocation& b)
{
    if (!a || !b || !a->locationLink || !b->locationLink)
        return false;
    const flashproxy::LinkFDTO& x = *a->locationLink;
    const flashproxy::LinkFDTO& y = *b->locationLink;
    return x.nodeId == y.nodeId && x.locationPK == y.locationPK && x.locationType == y.locationType;
}

// ---- answers ----------------------------------------------------------------

void NowLiveAttendeeProxy::getLiveLocationsHandleReturn(
    const std::shared_ptr<flashproxy::exhibition::LiveLocationsListFDTO>& result)
{
    QList<LiveLocation> webcasts = result ? result->webcasts : QList<LiveLocation>();
    QList<LiveLocation> booths = result ? result->booths : QList<LiveLocation>();
    webcasts.removeAll(nullptr);
    booths.removeAll(nullptr);
    if (isPhone()) {
        booths.clear();
        webcasts.removeIf([](const LiveLocation& r) { return typeOf(r) == LocationTypeConstants::MODERATED_CHAT; });
    }
    QVariantList webcastItems;
    QVariantList boothItems;
    for (const LiveLocation& record : webcasts)
        webcastItems << objectItem(record);
    for (const LiveLocation& record : booths)
        boothItems << objectItem(record);
    _liveWebcasts->setSource(webcastItems);
    _liveBooths->setSource(boothItems);
    _allLiveLocations->setSource(webcastItems + boothItems);
    verifyCheckList(GET_NOW_LIVE_TASK);
}

void NowLiveAttendeeProxy::getVenueStructureHandleReturn(
    const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result)
{
    _root = result;
    verifyCheckList(GET_VENUE_STRUCTURE_TASK);
}

void NowLiveAttendeeProxy::verifyCheckList(const QString& task)
{
    if (!_checkList) {
        _checkList.emplace();
        _checkList->addTask(GET_VENUE_STRUCTURE_TASK);
        _checkList->addTask(GET_NOW_LIVE_TASK);
    }
    _checkList->checkTask(task);
    if (_initialized || !_checkList->areAllTasksChecked())
        return;
    _initialized = true;
    const QList<Push> early = std::exchange(_early, {});
    for (const Push& push : early) {
        if (push.add)
            applyAdd(push.record);
        else
            applyRemove(push.record);
    }
    sendNotification(NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED);
}

// ---- pushes -----------------------------------------------------------------

void NowLiveAttendeeProxy::handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                        const LiveLocation& data)
{
    if (!data)
        return;
    if (!_initialized)
        _early.append({true, data});
    else
        applyAdd(data);
}

void NowLiveAttendeeProxy::handleRemoveLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                           const LiveLocation& data)
{
    if (!data)
        return;
    if (!_initialized)
        _early.append({false, data});
    else
        applyRemove(data);
}

bool NowLiveAttendeeProxy::dfsFind(const QString& locationPK,
                                   const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& root) const
{
    if (!root)
        return false;
    // An explicit stack: a deep tree from the server must not exhaust ours.
    QList<const flashproxy::venuestructure::HierarchyEntryFDTO*> stack{root.get()};
    while (!stack.isEmpty()) {
        const auto* node = stack.takeLast();
        if (node->entryPK == locationPK)
            return true;
        for (auto child = node->children.crbegin(); child != node->children.crend(); ++child) {
            if (*child)
                stack.append(child->get());
        }
    }
    return false;
}

void NowLiveAttendeeProxy::applyAdd(const LiveLocation& record)
{
    if (!record->locationLink || !dfsFind(record->locationLink->locationPK, _root))
        return;
    if (isWebcast(record)) {
        addToList(*_liveWebcasts, record);
        addToList(*_allLiveLocations, record, _liveWebcasts->length() - 1);
    } else if (isBooth(record)) {
        addToList(*_liveBooths, record);
        addToList(*_allLiveLocations, record);
    }
}

void NowLiveAttendeeProxy::applyRemove(const LiveLocation& record)
{
    if (isWebcast(record)) {
        removeFromList(*_liveWebcasts, record);
        removeFromList(*_allLiveLocations, record);
    } else if (isBooth(record)) {
        removeFromList(*_liveBooths, record);
        removeFromList(*_allLiveLocations, record);
    }
}

void NowLiveAttendeeProxy::addToList(ListCollection& list, const LiveLocation& record, std::optional<int> index)
{
    bool replaced = false;
    for (int i = 0; i < list.length(); ++i) {
        if (areTheSameLocation(recordAt(list, i), record)) {
            list.setItemAt(objectItem(record), i);
            list.itemUpdated(list.getItemAt(i));
            replaced = true;
        }
    }
    if (!replaced) {
        const int at = index ? qBound(0, *index, list.length()) : list.length();
        list.addItemAt(objectItem(record), at);
    }
    touchFirst(list);
}

void NowLiveAttendeeProxy::removeFromList(ListCollection& list, const LiveLocation& record)
{
    for (int i = 0; i < list.length(); ++i) {
        if (areTheSameLocation(recordAt(list, i), record)) {
            list.removeItemAt(i);
            break;
        }
    }
    touchFirst(list);
}

} // namespace vx::attendee::nowLive
