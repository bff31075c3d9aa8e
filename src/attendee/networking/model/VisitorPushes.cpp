/*
 * Applies server pushes to the repository's lists as visitors and reps come, go or change.
 * onPush() chooses by message type and casts the payload to the record expected for it; the
 * handlers here drop a null one. Visitor records live in _visitors and reps in _repsMap, both
 * keyed by suffix, while the lists hold items made from the suffix alone. A list whose membership
 * stays the same is refreshed where its visitor's state has changed.
 */
#include "attendee/networking/model/VisitorPushes.h"

#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "attendee/networking/model/VisitorSuffixes.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/QueueMessageEvent.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::networking {

using flashproxy::visit::RepFDTO;
using flashproxy::visit::RuntimeOnlineVisitorFDTO;
using flashproxy::visit::RuntimeVisitorListFDTO;
using flashproxy::visit::VisitorCountFDTO;
using suffixes::item;
using suffixes::refresh;
using suffixes::suffixOf;
using Visit = flashproxy::visit::VisitServiceInterfaceConstants;

namespace {

// Null for a missing or empty list. Callers depend on suffixOf() turning that into NaN, since they
// read the total from data after that check alone.
std::shared_ptr<RuntimeOnlineVisitorFDTO> firstVisitor(const std::shared_ptr<RuntimeVisitorListFDTO>& list)
{
    return list && !list->visitors.isEmpty() ? list->visitors.first() : nullptr;
}

// A record of another type gives null through the dynamic cast, which the handlers below test for.
template <class T>
std::shared_ptr<T> payloadOf(const flashproxy::ServerMessage& message)
{
    return std::dynamic_pointer_cast<T>(message.flashDTO.record());
}

} // namespace

void VisitorPushes::onPush(const infra::QueueMessageEvent& event)
{
    const auto& message = event.message();
    // Pushes that come before the repository is initialized are dropped, not queued.
    if (!_owner._initialized || !message)
        return;
    const QString& type = message->messageType;
    if (type == Visit::UserEnteredLocation)
        userEnteredLocation(payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserLeftLocation)
        userLeftLocation(payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserEnteredVenue)
        userEnteredVenue(payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserLeftVenue)
        userLeftVenue(payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserUpdated)
        userUpdated(payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::RepEnteredBooth)
        repEnteredBooth(payloadOf<RepFDTO>(*message));
    else if (type == Visit::RepLeftBooth)
        repLeftBooth(payloadOf<RepFDTO>(*message));
    else if (type == Visit::UpdateVisitorCount)
        _owner.getLocationAndVenueVisitorCountHandleReturn(payloadOf<VisitorCountFDTO>(*message));
}

// Changes the membership of the location list alone; the pushed record isn't stored, and the other
// lists are just refreshed.
void VisitorPushes::userEnteredLocation(const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const double suffix = suffixOf(firstVisitor(data));
    if (std::isnan(suffix))
        return;
    _owner._location->addItem(item(suffix));
    refresh(*_owner._venue, suffix);
    refresh(*_owner._all, suffix);
    refresh(*_owner._online, suffix);
    _owner.setNumOfLocationVisitors(data->totalVisitorsNum);
}

void VisitorPushes::userLeftLocation(const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const double suffix = suffixOf(firstVisitor(data));
    if (std::isnan(suffix))
        return;
    _owner._location->removeItem(item(suffix));
    refresh(*_owner._venue, suffix);
    refresh(*_owner._all, suffix);
    refresh(*_owner._online, suffix);
    _owner.setNumOfLocationVisitors(data->totalVisitorsNum);
}

void VisitorPushes::userEnteredVenue(const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const auto visitor = firstVisitor(data);
    const double suffix = suffixOf(visitor);
    if (std::isnan(suffix))
        return;
    // The record is completed and stored before the lists get its suffix, so that whatever reacts
    // to them can look it up.
    _owner.completeAvatar(visitor->summaryInfo);
    _owner._visitors.insert(suffix, visitor);
    _owner._venue->addItem(item(suffix));
    _owner._all->addItem(item(suffix));
    _owner._online->addItem(item(suffix));
    _owner.setNumOfVenueVisitors(data->totalVisitorsNum);
}

// Works on the stored record, not the pushed one; a visitor not in _visitors changes nothing, not
// even the total. The record stays in the map because _all and _offline still refer to it.
void VisitorPushes::userLeftVenue(const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const double suffix = suffixOf(firstVisitor(data));
    const auto stored = std::isnan(suffix) ? nullptr : _owner._visitors.value(suffix);
    if (!stored)
        return;
    // Set before the lists change, so that refreshing _all already finds the new status.
    if (stored->summaryInfo)
        stored->summaryInfo->onlineStatus = QStringLiteral("OFFLINE");
    _owner._venue->removeItem(item(suffix));
    _owner._online->removeItem(item(suffix));
    refresh(*_owner._all, suffix);
    _owner._offline->addItem(item(suffix));
    _owner.setNumOfVenueVisitors(data->totalVisitorsNum);
}

// Takes every entry, not just the first: of three visitors, one with a NaN suffix, two records are
// stored. List membership and totals stay as they are.
void VisitorPushes::userUpdated(const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    if (!data)
        return;
    for (const auto& visitor : data->visitors) {
        const double suffix = suffixOf(visitor);
        if (std::isnan(suffix))
            continue;
        _owner._visitors.insert(suffix, visitor);
        refresh(*_owner._all, suffix);
        refresh(*_owner._online, suffix);
    }
}

void VisitorPushes::repEnteredBooth(const std::shared_ptr<RepFDTO>& data)
{
    if (!data || !data->session || std::isnan(data->session->sessionSuffix))
        return;
    const double suffix = data->session->sessionSuffix;
    // Stored before the item joins _reps, so that the suffix can already be resolved; a repeated
    // push replaces the earlier record.
    _owner._repsMap.insert(suffix, data);
    if (data->summaryInfo && !data->summaryInfo->avatarUrl.isEmpty())
        _owner.completeAvatar(data->summaryInfo);
    _owner._reps->addItem(item(suffix));
}

void VisitorPushes::repLeftBooth(const std::shared_ptr<RepFDTO>& data)
{
    if (!data || !data->session)
        return;
    const double suffix = data->session->sessionSuffix;
    // Removing a suffix that isn't in the map does nothing, so an unknown rep needs no check of
    // its own.
    _owner._repsMap.remove(suffix);
    _owner._reps->removeItem(item(suffix));
}

} // namespace vx::attendee::networking
