/*
 * Keeps the client's picture of who is in the venue and the current location, the booth
 * representatives, the visitor counts and the attendee's LinkedIn connections. The lists given to
 * views hold session suffixes, and the maps lead from a suffix to its record. The visit service's
 * answers and the server's pushes arrive here; list loading, pushes of visitors and
 * representatives, and the offline top-up are passed on to three collaborators that work on this
 * object. initialize() asks for the counts and subscribes to the pushes, while the lists are
 * loaded when the first view registers and cleared when the last one leaves.
 */
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"

#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/VisitorListLoading.h"
#include "attendee/networking/model/VisitorPushes.h"
#include "attendee/networking/model/VisitorSuffixes.h"
#include "attendee/networking/model/VisitorTopUp.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/QueueMessageEvent.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/interfaces/MessagesQueueProxyI.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/helper/pub/FlashClientConnectionInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitServiceInterface.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <algorithm>
#include <cmath>

namespace vx::attendee::networking {

using flashproxy::visit::RepFDTO;
using flashproxy::visit::RuntimeOnlineVisitorFDTO;
using flashproxy::visit::RuntimeVisitorListFDTO;
using flashproxy::visit::VisitorCountFDTO;
using infra::CheckArrayCollection;
using infra::InfraModelProxiesNames;

using suffixes::item;
using suffixes::refresh;

namespace {

qint32 truncated(double count)
{
    // NaN and both infinities count as 0. NaN has to be caught before the clamp, which would let
    // it through to the conversion.
    if (!std::isfinite(count))
        return 0;
    return qint32(std::trunc(std::clamp(count, -2147483648.0, 2147483647.0)));
}

} // namespace

// The collaborators are given a reference to a repository still under construction, so their
// constructors may not rely on its state. Members are initialized in the order of their
// declaration in the class, not in the order written here.
NetworkingVisitorRepositoryProxy::NetworkingVisitorRepositoryProxy()
    : BaseProxy(InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY),
      _venue(std::make_unique<CheckArrayCollection>()), _location(std::make_unique<CheckArrayCollection>()),
      _online(std::make_unique<CheckArrayCollection>()), _all(std::make_unique<CheckArrayCollection>()),
      _offline(std::make_unique<CheckArrayCollection>()), _reps(std::make_unique<CheckArrayCollection>()),
      _loading(std::make_unique<VisitorListLoading>(*this)), _pushes(std::make_unique<VisitorPushes>(*this)),
      _topUp(std::make_unique<VisitorTopUp>(*this))
{
}

// Defined here, where the collaborators' headers are included, because a unique_ptr needs the
// complete type to delete its object.
NetworkingVisitorRepositoryProxy::~NetworkingVisitorRepositoryProxy() = default;

// The callbacks hold a plain this, so each observer added here must be removed again in onRemove,
// or a notification could reach a repository that is gone.
void NetworkingVisitorRepositoryProxy::onRegister()
{
    facade()->registerObserver(infra::InfraModelNotificationNames::SOFT_ERROR, this,
                               [this](const std::shared_ptr<infra::SoftErrorPayload>& failed) {
                                   _loading->onSoftError(failed);
                               });
    // Signing out of LinkedIn forgets the connections, and the rows lose their marks.
    facade()->registerObserver(NetworkingNotificationNames::LINKED_IN_LOG_OUT, this,
                               [this] {
                                   // Asked before the reset, as the answer is lost afterwards.
                                   // Without connections no row carries a mark, and the refresh is
                                   // spared.
                                   const bool hadConnections = _connections && !_connections->isEmpty();
                                   // Comes before the refresh, so a row that asks isLinkedInFirst
                                   // meanwhile already gets false.
                                   _connections.reset();
                                   if (hadConnections)
                                       refreshAllRows();
                               });
}

// The counterpart of onRegister: a notification observed there needs its line here.
void NetworkingVisitorRepositoryProxy::onRemove()
{
    facade()->removeObserver(infra::InfraModelNotificationNames::SOFT_ERROR, this);
    facade()->removeObserver(NetworkingNotificationNames::LINKED_IN_LOG_OUT, this);
}

// ---- look-ups ----

std::shared_ptr<RuntimeOnlineVisitorFDTO> NetworkingVisitorRepositoryProxy::getVisitorBySessionSuffix(double suffix) const
{
    // An unknown suffix gives a null pointer and leaves the map unchanged, so callers must check
    // the result.
    return _visitors.value(suffix);
}

std::shared_ptr<RepFDTO> NetworkingVisitorRepositoryProxy::getRepBySessionSuffix(double suffix) const
{
    return _repsMap.value(suffix);
}

bool NetworkingVisitorRepositoryProxy::isVisitorOnLocationBySessionSuffix(double suffix) const
{
    // Asks the location list, not the visitor map: a visitor can be known without being at this
    // location.
    return _location->isExists(item(suffix));
}

// Anything missing on the way, be it the main proxy, its init data or the venue configuration,
// counts as not enabled.
bool NetworkingVisitorRepositoryProxy::inviteToChatEnabled() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto data = main ? main->trovInitData() : nullptr;
    return data && data->venueConfiguration && data->venueConfiguration->inviteToChatEnabled;
}

bool NetworkingVisitorRepositoryProxy::isMyUser(const QString& userPK) const
{
    const auto session = infra::sessionVariables(*facade());
    // Without session variables no key is taken for the attendee's own.
    return session && session->userPK() == userPK;
}

// False until connections have been stored and again after a LinkedIn log-out. The list is
// searched from the start on each call, and null entries are passed over.
bool NetworkingVisitorRepositoryProxy::isLinkedInFirst(const QString& linkedInId) const
{
    if (!_connections)
        return false;
    for (const auto& person : *_connections)
        if (person && person->id == linkedInId)
            return true;
    return false;
}

// Only starts the read. The answer comes back later through getLinkedInConnectionsHandleReturn,
// which is why the repository passes itself as the handler. It does nothing when no LinkedIn proxy
// is registered.
void NetworkingVisitorRepositoryProxy::updateLinkedInData()
{
    if (const auto linkedIn = facade()->retrieveProxyAs<LinkedInProxyI>(InfraModelProxiesNames::LINKED_IN_PROXY))
        linkedIn->getConnections(std::dynamic_pointer_cast<GetLinkedInConnectionsHandlerI>(shared_from_this()),
                                 LinkedInProxyI::MY_ID);
}

// The location the main application is at now goes before the one the session began with. The
// latter serves while the main proxy is missing or has no location yet, and the result is empty if
// there is no session either.
QString NetworkingVisitorRepositoryProxy::currentLocationKey() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    if (main && !main->locationPK().isEmpty())
        return main->locationPK();
    const auto session = infra::sessionVariables(*facade());
    return session ? session->initialLocationPK() : QString();
}

QString NetworkingVisitorRepositoryProxy::venueKey() const
{
    const auto session = infra::sessionVariables(*facade());
    return session ? session->venuePK() : QString();
}

// Changes the record itself, so everyone who shares it sees the new address.
void NetworkingVisitorRepositoryProxy::completeAvatar(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& info) const
{
    if (info)
        info->avatarUrl = addStaticUrl(info->avatarUrl);
}

// ---- counts ----

void NetworkingVisitorRepositoryProxy::setNumOfVenueVisitors(qint32 count)
{
    // Stored before the notification goes out, so an observer that reads the getter finds the same
    // number as in the message.
    _numOfVenueVisitors = count;
    sendNotification(NetworkingNotificationNames::VENUE_VISITORS_NUMBER_UPDATED, count);
}

void NetworkingVisitorRepositoryProxy::setNumOfLocationVisitors(qint32 count)
{
    _numOfLocationVisitors = count;
    sendNotification(NetworkingNotificationNames::LOCATION_VISITORS_NUMBER_UPDATED, count);
}

// Must be called on a repository owned by a shared_ptr, since shared_from_this needs one. The
// counts are asked for before the queue is looked up, so they still arrive, and the repository
// still becomes ready, when there is no queue to bring pushes.
void NetworkingVisitorRepositoryProxy::initialize()
{
    refreshCount();
    const auto queue = facade()->retrieveProxyAs<infra::MessagesQueueProxyI>(InfraModelProxiesNames::MESSAGE_QUEUE_PROXY);
    if (!queue) {
        logger().error(QStringLiteral("no message queue to hear the visit pushes from"));
        return;
    }
    // The queue is handed a weak reference, so the subscription does not keep the repository
    // alive.
    queue->registerToData(VISIT_FEATURE_TYPE, std::weak_ptr<void>(shared_from_this()),
                          [this](const infra::QueueMessageEvent& event) { _pushes->onPush(event); });
}

// The result comes back through getLocationAndVenueVisitorCountHandleReturn, or through the
// handler for refused access below. Without a visit service no request is made and the counts stay
// as they are.
void NetworkingVisitorRepositoryProxy::refreshCount()
{
    if (const auto visit =
            facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(InfraModelProxiesNames::VISIT_PROXY))
        visit->getLocationAndVenueVisitorCount(
            infra::handlerOf<flashproxy::visit::GetLocationAndVenueVisitorCountHandlerInterface>(this));
}

// Answered in getAllBoothRepsForRuntimeHandleReturn, which replaces the list of representatives.
void NetworkingVisitorRepositoryProxy::refreshRepsByLocation()
{
    if (const auto visit =
            facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(InfraModelProxiesNames::VISIT_PROXY))
        visit->getAllBoothRepsForRuntime(
            infra::handlerOf<flashproxy::visit::GetAllBoothRepsForRuntimeHandlerInterface>(this));
}

// The common end for the server's answer, a refused request and a pushed count. A missing result
// sets both counts to 0.
void NetworkingVisitorRepositoryProxy::getLocationAndVenueVisitorCountHandleReturn(
    const std::shared_ptr<VisitorCountFDTO>& result)
{
    setNumOfLocationVisitors(result ? truncated(result->locationVisitorCount) : 0);
    setNumOfVenueVisitors(result ? truncated(result->venueVisitorCount) : 0);
    // Readiness is announced once, after both counts are set, so whoever hears it can read them.
    // The flag is set first, so an observer that asks isInitialized from within the notification
    // is told yes. Later counts change the numbers only.
    if (!_initialized) {
        _initialized = true;
        sendNotification(NetworkingNotificationNames::NETWORKING_VISITOR_REPOSITORY_READY);
    }
}

// A refusal is logged and then treated as an answer of zero visitors, so the repository still
// becomes ready and those waiting for it go on.
void NetworkingVisitorRepositoryProxy::getLocationAndVenueVisitorCountHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    logger().error(exception ? exception->displayMessage : QString());
    auto zero = std::make_shared<VisitorCountFDTO>();
    zero->locationVisitorCount = 0;
    zero->venueVisitorCount = 0;
    getLocationAndVenueVisitorCountHandleReturn(zero);
}

void NetworkingVisitorRepositoryProxy::handleUpdateVisitorCountMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                       const std::shared_ptr<VisitorCountFDTO>& data)
{
    // A pushed count takes the same path as an answer, and so it also makes the repository ready
    // if it is the first to arrive.
    getLocationAndVenueVisitorCountHandleReturn(data);
}

// ---- pushes, handed to their collaborator ----

void NetworkingVisitorRepositoryProxy::handleUserEnteredLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                        const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    _pushes->userEnteredLocation(data);
}

void NetworkingVisitorRepositoryProxy::handleUserLeftLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                     const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    _pushes->userLeftLocation(data);
}

void NetworkingVisitorRepositoryProxy::handleUserEnteredVenueMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                     const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    _pushes->userEnteredVenue(data);
}

void NetworkingVisitorRepositoryProxy::handleUserLeftVenueMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                  const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    _pushes->userLeftVenue(data);
}

void NetworkingVisitorRepositoryProxy::handleUserUpdatedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    _pushes->userUpdated(data);
}

void NetworkingVisitorRepositoryProxy::handleRepEnteredBoothMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                    const std::shared_ptr<RepFDTO>& data)
{
    _pushes->repEnteredBooth(data);
}

void NetworkingVisitorRepositoryProxy::handleRepLeftBoothMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                 const std::shared_ptr<RepFDTO>& data)
{
    _pushes->repLeftBooth(data);
}

// ---- users, reset and clear ----

void NetworkingVisitorRepositoryProxy::addUsingComponent(const QObject* view)
{
    // A view counts once however often it registers, so one removal is enough to take it out
    // again.
    if (!view || _users.contains(view))
        return;
    _users.insert(view);
    // A size of 1 straight after an insertion means that this is the first user, and the lists are
    // loaded for it. A second view joins the lists as they are and starts nothing.
    if (_users.size() == 1)
        _loading->reset();
}

// The set holds only the views' addresses, so a view has to take itself out. When A and B are
// registered, removing A changes nothing and removing B clears the lists.
void NetworkingVisitorRepositoryProxy::removeUsingComponent(const QObject* view)
{
    // A view that was not registered, or has left already, cannot trigger the clearing.
    if (!_users.remove(view))
        return;
    if (_users.isEmpty())
        _loading->clear();
}

void NetworkingVisitorRepositoryProxy::getNextChunk()
{
    _loading->getNextChunk();
}

void NetworkingVisitorRepositoryProxy::getVenueVisitorListHandleReturn(const std::shared_ptr<RuntimeVisitorListFDTO>& result)
{
    _loading->venueListAnswered(result);
}

void NetworkingVisitorRepositoryProxy::getLocationVisitorListHandleReturn(
    const std::shared_ptr<RuntimeVisitorListFDTO>& result)
{
    _loading->locationListAnswered(result);
}

// ---- offline top-up ----

void NetworkingVisitorRepositoryProxy::getOfflineVisitorsHandleReturn(
    const QList<std::shared_ptr<RuntimeOnlineVisitorFDTO>>& result)
{
    _topUp->offlinesAnswered(result);
}

void NetworkingVisitorRepositoryProxy::flushOfflines()
{
    _topUp->flushOfflines();
}

void NetworkingVisitorRepositoryProxy::putAllOnLocationFirst()
{
    _topUp->putAllOnLocationFirst();
}

// ---- representatives and LinkedIn ----

void NetworkingVisitorRepositoryProxy::getAllBoothRepsForRuntimeHandleReturn(const QList<std::shared_ptr<RepFDTO>>& result)
{
    // The new list is gathered first, in the order of the answer, and the list shown to views is
    // changed only when the whole answer has been read.
    QVariantList suffixes;
    QSet<double> seen;
    for (const auto& rep : result) {
        // Records without a session have no key. A NaN suffix is left out as well, because NaN is
        // not equal to itself and could not be found again.
        if (!rep || !rep->session || std::isnan(rep->session->sessionSuffix))
            continue;
        if (rep->summaryInfo && !rep->summaryInfo->avatarUrl.isEmpty())
            completeAvatar(rep->summaryInfo);
        const double suffix = rep->session->sessionSuffix;
        // If the answer holds 9102, 9105 and 9102 again, the list gets 9102 and 9105, each once
        // and in this order.
        if (!seen.contains(suffix)) {
            seen.insert(suffix);
            suffixes.append(item(suffix));
        }
        // With a repeated suffix the later record wins. Entries are added or replaced here but not
        // taken out, so a representative missing from this answer leaves the list while the map
        // still knows the record.
        _repsMap.insert(suffix, rep);
    }
    // One list object for the repository's life, so that a view holding it
    // never shows a stale list; its content is replaced at once.
    _reps->removeAll();
    for (const QVariant& suffix : suffixes)
        _reps->addItem(suffix);
    // Sent after the list is filled, and for an empty answer too, so observers can rely on hearing
    // the end of each refresh.
    sendNotification(NetworkingNotificationNames::REPS_REFRESHED);
}

void NetworkingVisitorRepositoryProxy::getLinkedInConnectionsHandleReturn(const QList<LinkedInPersonPtr>& connections)
{
    applyConnections(connections);
}

void NetworkingVisitorRepositoryProxy::applyConnections(const QList<LinkedInPersonPtr>& connections)
{
    // The new connections replace the old ones as a whole. They are stored before the refresh, so
    // that a row asking isLinkedInFirst gets the new answer.
    _connections = connections;
    if (!connections.isEmpty())
        refreshAllRows();
}

// Has the rows of the known visitors shown anew without changing which visitors the lists hold. It
// walks the map, so nothing called from the loop may add or remove visitors, which could
// invalidate the iterator.
void NetworkingVisitorRepositoryProxy::refreshAllRows()
{
    for (auto it = _visitors.cbegin(); it != _visitors.cend(); ++it) {
        refresh(*_all, it.key());
        refresh(*_online, it.key());
    }
}

} // namespace vx::attendee::networking
