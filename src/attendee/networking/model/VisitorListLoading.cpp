/*
 * Fetches the visitor lists in chunks over asynchronous calls and keeps the load state consistent
 * while answers, failures and clears overlap. reset() asks for both first chunks; the answers fill
 * the lists through addOnlineVisitors() and tick a checklist, and once both are ticked
 * finishReset() runs. The state lives in the owner: _generation tells answers from before a clear
 * apart, while _listCallsOut counts calls across clears, so that a new reset can wait until the
 * old ones have ended. Failed list calls arrive through onSoftError() and have to be counted down
 * too.
 */
#include "attendee/networking/model/VisitorListLoading.h"

#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "attendee/networking/model/VisitorSuffixes.h"
#include "attendee/networking/model/VisitorTopUp.h"
#include "attendee/networking/view/sorts/AttendeesSort.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/helper/pub/FlashClientConnectionInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitServiceInterface.h"

namespace vx::attendee::networking {

using flashproxy::visit::RuntimeOnlineVisitorFDTO;
using flashproxy::visit::RuntimeVisitorListFDTO;
using infra::InfraModelProxiesNames;
using suffixes::item;
using suffixes::suffixOf;
using Repository = NetworkingVisitorRepositoryProxy;

// Holds the repository weakly, so a call still out doesn't keep it alive, and remembers the
// generation in which the call was made.
class VisitorListLoading::ListAnswer : public flashproxy::visit::GetVenueVisitorListHandlerInterface,
                                       public flashproxy::visit::GetLocationVisitorListHandlerInterface,
                                       public flashproxy::visit::GetOfflineVisitorsHandlerInterface {
public:
    ListAnswer(std::weak_ptr<Repository> repository, quint64 generation)
        : _repository(std::move(repository)), _generation(generation)
    {
    }
    void getVenueVisitorListHandleReturn(const std::shared_ptr<RuntimeVisitorListFDTO>& result) override
    {
        if (const auto repository = current())
            repository->getVenueVisitorListHandleReturn(result);
        // Counted down even when the answer itself is dropped as stale: clear() leaves
        // _listCallsOut alone, and a waiting reset starts only when it reaches zero.
        if (const auto repository = _repository.lock())
            repository->_loading->listCallEnded();
    }
    void getLocationVisitorListHandleReturn(const std::shared_ptr<RuntimeVisitorListFDTO>& result) override
    {
        if (const auto repository = current())
            repository->getLocationVisitorListHandleReturn(result);
        if (const auto repository = _repository.lock())
            repository->_loading->listCallEnded();
    }
    void getOfflineVisitorsHandleReturn(const QList<std::shared_ptr<RuntimeOnlineVisitorFDTO>>& result) override
    {
        if (const auto repository = current())
            repository->getOfflineVisitorsHandleReturn(result);
    }

private:
    std::shared_ptr<Repository> current() const
    {
        auto repository = _repository.lock();
        // Null when the repository is gone or clear() has raised the generation since: an answer
        // to a call made in generation 3 is ignored once it is 4.
        return repository && repository->_generation == _generation ? repository : nullptr;
    }

    std::weak_ptr<Repository> _repository;
    quint64 _generation;
};

std::shared_ptr<VisitorListLoading::ListAnswer> VisitorListLoading::answerHandler()
{
    return std::make_shared<ListAnswer>(std::dynamic_pointer_cast<Repository>(_owner.shared_from_this()),
                                        _owner._generation);
}

std::shared_ptr<flashproxy::visit::GetOfflineVisitorsHandlerInterface> VisitorListLoading::offlinesHandler()
{
    return answerHandler();
}

void VisitorListLoading::requestVenueList(int first, int end)
{
    if (const auto visit = _owner.facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(
            InfraModelProxiesNames::VISIT_PROXY)) {
        // Counted before the call goes out, so that an answer delivered at once would find it in
        // the count; without the proxy nothing is sent or counted.
        ++_owner._listCallsOut;
        visit->getVenueVisitorList(answerHandler(), first, end);
    }
}

void VisitorListLoading::requestLocationList(int first, int end)
{
    if (const auto visit = _owner.facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(
            InfraModelProxiesNames::VISIT_PROXY)) {
        ++_owner._listCallsOut;
        visit->getLocationVisitorList(answerHandler(), first, end);
    }
}

// Does nothing while a reset is already running. With old calls out it only marks itself as
// waiting, and listCallEnded() sends the requests later: with two out, the count goes 2, 1, 0, and
// both first chunks are asked for at 0.
void VisitorListLoading::reset()
{
    if (_owner._resetting)
        return;
    _owner._resetting = true;
    // Calls of a cleared reset still out: the same calls now would share
    // their answers, asked for before the clear.
    _owner._resetWaits = _owner._listCallsOut > 0;
    if (_owner._resetWaits)
        return;
    requestVenueList(0, Repository::CHUNK_SIZE);
    requestLocationList(0, Repository::CHUNK_SIZE);
}

void VisitorListLoading::listCallEnded()
{
    if (_owner._listCallsOut > 0)
        --_owner._listCallsOut;
    if (_owner._listCallsOut > 0 || !_owner._resetWaits)
        return;
    // Lowered before the requests, which raise the count again, so that their own answers don't
    // start the lists a second time.
    _owner._resetWaits = false;
    if (!_owner._resetting)
        return;
    requestVenueList(0, Repository::CHUNK_SIZE);
    requestLocationList(0, Repository::CHUNK_SIZE);
}

void VisitorListLoading::checkResetTask(const QString& task)
{
    // Made on the first tick and dropped by clear() and abandonReset(), so that a tick from a
    // given-up reset doesn't count for the next one.
    if (!_owner._resetCheckList) {
        _owner._resetCheckList.emplace();
        _owner._resetCheckList->addTask(Repository::GET_VENUE_VISITORS_TASK);
        _owner._resetCheckList->addTask(Repository::GET_LOCATION_VISITORS_TASK);
    }
    _owner._resetCheckList->checkTask(task);
    if (_owner._resetCheckList->areAllTasksChecked())
        finishReset();
}

// Runs once both first chunks have been answered, in either order. The notification goes last, so
// that its listeners find the online list sorted, _resetting lowered and any stored connections
// applied.
void VisitorListLoading::finishReset()
{
    _owner._topUp->putAllOnLocationFirst();
    const QString location = _owner.currentLocationKey();
    const QString venue = _owner.venueKey();
    // Remembered because the current location may be another by the time clear() unregisters,
    // which has to name the key registered here.
    _owner._registeredLocationKey = location;
    _owner._venueRegistered = true;
    if (const auto connection = _owner.facade()->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
            InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY)) {
        const auto handler = infra::handlerOf<flashproxy::helper::RegisterVisibleFeatureHandlerInterface>(&_owner);
        connection->registerVisibleFeature(handler, location, QString());
        connection->registerVisibleFeature(handler, venue, QString());
    }
    _owner._online->setSort(AttendeesSort(_owner));
    _owner._online->refresh();
    _owner._resetting = false;
    if (_owner._connections)
        _owner.applyConnections(*_owner._connections);
    _owner.sendNotification(NetworkingNotificationNames::NETWORKING_VISITOR_REPOSITORY_RESET);
}

// Leaves the lists and the generation as they are; the other list's call, if still out, stays in
// _listCallsOut, so a later reset() waits for it.
void VisitorListLoading::abandonReset()
{
    _owner._resetting = false;
    _owner._resetWaits = false;
    _owner._resetCheckList.reset();
}

// _listCallsOut isn't zeroed here: answers to the old calls still arrive and count it down, which
// is what the next reset() waits for.
void VisitorListLoading::clear()
{
    // Answers of the cleared lists that are still out are dropped, so the
    // locks they would have released go now.
    ++_owner._generation;
    _owner._resetting = false;
    _owner._resetWaits = false;
    _owner._chunkLock = false;
    _owner._offlineRequestOut = false;
    _owner._venue->removeAll();
    _owner._location->removeAll();
    _owner._offline->removeAll();
    _owner._online->setSort(nullptr);
    _owner._online->refresh();
    _owner._online->removeAll();
    _owner._all->removeAll();
    _owner._visitors.clear();
    _owner._resetCheckList.reset();
    const auto connection = _owner.facade()->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
        InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY);
    const auto handler = infra::handlerOf<flashproxy::helper::UnregisterVisibleFeatureHandlerInterface>(&_owner);
    if (_owner._registeredLocationKey && connection)
        connection->unregisterVisibleFeature(handler, *_owner._registeredLocationKey, QString());
    if (_owner._venueRegistered && connection)
        connection->unregisterVisibleFeature(handler, _owner.venueKey(), QString());
    _owner._registeredLocationKey.reset();
    _owner._venueRegistered = false;
}

void VisitorListLoading::onSoftError(const std::shared_ptr<infra::SoftErrorPayload>& failed)
{
    if (!failed || failed->destination != Repository::VISIT_FEATURE_TYPE)
        return;
    const QString& method = failed->methodName;
    if (method == QLatin1String("getVenueVisitorList") || method == QLatin1String("getLocationVisitorList")) {
        // The answer will never come: give the reset up, or free the chunk
        // lock, so that the lists can load again.
        const bool waiting = _owner._resetWaits;
        // A failure while the reset still waits belongs to an earlier call, since the reset has
        // sent none yet. The reset then stays, and listCallEnded() below may start it.
        if (_owner._resetting && !waiting)
            abandonReset();
        _owner._chunkLock = false;
        listCallEnded();
    } else if (method == QLatin1String("getOfflineVisitors")) {
        _owner._offlineRequestOut = false;
    }
}

// The lengths loaded so far serve as offsets: if the chunk size were 50, lists of 100 location and
// 50 venue visitors would ask for 100 to 150 and 50 to 100. One lock covers both requests.
void VisitorListLoading::getNextChunk()
{
    if (_owner._resetting || _owner._chunkLock)
        return;
    _owner._chunkLock = true;
    const int location = _owner._location->length();
    const int venue = _owner._venue->length();
    requestLocationList(location, location + Repository::CHUNK_SIZE);
    requestVenueList(venue, venue + Repository::CHUNK_SIZE);
}

void VisitorListLoading::addOnlineVisitors(const RuntimeVisitorListFDTO& result, infra::CheckArrayCollection& list)
{
    // A chunk of the venue's or the location's list: each visitor is known,
    // online and on the list of all. Every request asks for Repository::CHUNK_SIZE; a
    // server that sends more is taken only that far, so that no answer
    // grows the lists (and the views that follow them) past one chunk.
    const qsizetype taken = std::min<qsizetype>(result.visitors.size(), Repository::CHUNK_SIZE);
    for (const auto& visitor : result.visitors.first(taken)) {
        const double suffix = suffixOf(visitor);
        // NaN marks an entry with no usable suffix; as it equals nothing, itself included, it
        // could not be looked up again as a key.
        if (std::isnan(suffix))
            continue;
        // The lists carry just the suffix, so the record is stored first for whatever reacts to
        // the additions below.
        _owner._visitors.insert(suffix, visitor);
        _owner.completeAvatar(visitor->summaryInfo);
        list.addItem(item(suffix));
        _owner._online->addItem(item(suffix));
        _owner._all->addItem(item(suffix));
    }
}

void VisitorListLoading::venueListAnswered(const std::shared_ptr<RuntimeVisitorListFDTO>& result)
{
    if (result) {
        addOnlineVisitors(*result, *_owner._venue);
        _owner.setNumOfVenueVisitors(result->totalVisitorsNum);
    }
    // Comes after the visitors were added, because the second tick runs finishReset(), which sorts
    // them. A null result ticks as well, so that it doesn't leave the reset hanging.
    if (_owner._resetting)
        checkResetTask(Repository::GET_VENUE_VISITORS_TASK);
    _owner._chunkLock = false;
}

void VisitorListLoading::locationListAnswered(const std::shared_ptr<RuntimeVisitorListFDTO>& result)
{
    if (result) {
        addOnlineVisitors(*result, *_owner._location);
        _owner.setNumOfLocationVisitors(result->totalVisitorsNum);
    }
    if (_owner._resetting)
        checkResetTask(Repository::GET_LOCATION_VISITORS_TASK);
    _owner._chunkLock = false;
}

} // namespace vx::attendee::networking
