#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"

#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/view/sorts/AttendeesSort.h"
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
#include "proxy/flashproxy/features/visit/pub/VisitServiceInterfaceConstants.h"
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
using Visit = flashproxy::visit::VisitServiceInterfaceConstants;

namespace {

QVariant item(double suffix)
{
    return QVariant(suffix);
}

double suffixOf(const std::shared_ptr<RuntimeOnlineVisitorFDTO>& visitor)
{
    return visitor && visitor->userSession ? visitor->userSession->sessionSuffix : qQNaN();
}

std::shared_ptr<RuntimeOnlineVisitorFDTO> firstVisitor(const std::shared_ptr<RuntimeVisitorListFDTO>& list)
{
    return list && !list->visitors.isEmpty() ? list->visitors.first() : nullptr;
}

qint32 truncated(double count)
{
    if (!std::isfinite(count))
        return 0;
    return qint32(std::trunc(std::clamp(count, -2147483648.0, 2147483647.0)));
}

void refresh(CheckArrayCollection& list, double suffix)
{
    list.itemUpdated(item(suffix));
}

template <class T>
std::shared_ptr<T> payloadOf(const flashproxy::ServerMessage& message)
{
    return std::dynamic_pointer_cast<T>(message.flashDTO.record());
}

} // namespace

// The handler of one list call: hands the answer on unless the lists were
// cleared after the call went out.
class NetworkingVisitorRepositoryProxy::ListAnswer : public flashproxy::visit::GetVenueVisitorListHandlerInterface,
                                                     public flashproxy::visit::GetLocationVisitorListHandlerInterface,
                                                     public flashproxy::visit::GetOfflineVisitorsHandlerInterface {
public:
    ListAnswer(std::weak_ptr<NetworkingVisitorRepositoryProxy> repository, quint64 generation)
        : _repository(std::move(repository)), _generation(generation)
    {
    }
    void getVenueVisitorListHandleReturn(const std::shared_ptr<RuntimeVisitorListFDTO>& result) override
    {
        if (const auto repository = current())
            repository->getVenueVisitorListHandleReturn(result);
        if (const auto repository = _repository.lock())
            repository->listCallEnded();
    }
    void getLocationVisitorListHandleReturn(const std::shared_ptr<RuntimeVisitorListFDTO>& result) override
    {
        if (const auto repository = current())
            repository->getLocationVisitorListHandleReturn(result);
        if (const auto repository = _repository.lock())
            repository->listCallEnded();
    }
    void getOfflineVisitorsHandleReturn(const QList<std::shared_ptr<RuntimeOnlineVisitorFDTO>>& result) override
    {
        if (const auto repository = current())
            repository->getOfflineVisitorsHandleReturn(result);
    }

private:
    std::shared_ptr<NetworkingVisitorRepositoryProxy> current() const
    {
        auto repository = _repository.lock();
        return repository && repository->_generation == _generation ? repository : nullptr;
    }

    std::weak_ptr<NetworkingVisitorRepositoryProxy> _repository;
    quint64 _generation;
};

NetworkingVisitorRepositoryProxy::NetworkingVisitorRepositoryProxy()
    : BaseProxy(InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY),
      _venue(std::make_unique<CheckArrayCollection>()), _location(std::make_unique<CheckArrayCollection>()),
      _online(std::make_unique<CheckArrayCollection>()), _all(std::make_unique<CheckArrayCollection>()),
      _offline(std::make_unique<CheckArrayCollection>()), _reps(std::make_unique<CheckArrayCollection>())
{
}

NetworkingVisitorRepositoryProxy::~NetworkingVisitorRepositoryProxy() = default;

void NetworkingVisitorRepositoryProxy::onRegister()
{
    facade()->registerObserver(infra::InfraModelNotificationNames::SOFT_ERROR, this,
                               [this](const platform::mvc::Notification& n) { onSoftError(n.getBody()); });
    // Signing out of LinkedIn forgets the connections, and the rows lose their marks.
    facade()->registerObserver(NetworkingNotificationNames::LINKED_IN_LOG_OUT, this,
                               [this](const platform::mvc::Notification&) {
                                   const bool hadConnections = _connections && !_connections->isEmpty();
                                   _connections.reset();
                                   if (hadConnections)
                                       refreshAllRows();
                               });
}

void NetworkingVisitorRepositoryProxy::onRemove()
{
    facade()->removeObserver(infra::InfraModelNotificationNames::SOFT_ERROR, this);
    facade()->removeObserver(NetworkingNotificationNames::LINKED_IN_LOG_OUT, this);
}

std::shared_ptr<NetworkingVisitorRepositoryProxy::ListAnswer> NetworkingVisitorRepositoryProxy::answerHandler()
{
    return std::make_shared<ListAnswer>(
        std::dynamic_pointer_cast<NetworkingVisitorRepositoryProxy>(shared_from_this()), _generation);
}

// ---- look-ups ----

std::shared_ptr<RuntimeOnlineVisitorFDTO> NetworkingVisitorRepositoryProxy::getVisitorBySessionSuffix(double suffix) const
{
    return _visitors.value(suffix);
}

std::shared_ptr<RepFDTO> NetworkingVisitorRepositoryProxy::getRepBySessionSuffix(double suffix) const
{
    return _repsMap.value(suffix);
}

bool NetworkingVisitorRepositoryProxy::isVisitorOnLocationBySessionSuffix(double suffix) const
{
    return _location->isExists(item(suffix));
}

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
    return session && session->userPK() == userPK;
}

bool NetworkingVisitorRepositoryProxy::isLinkedInFirst(const QString& linkedInId) const
{
    if (!_connections)
        return false;
    for (const auto& person : *_connections)
        if (person && person->id == linkedInId)
            return true;
    return false;
}

void NetworkingVisitorRepositoryProxy::updateLinkedInData()
{
    if (const auto linkedIn = facade()->retrieveProxyAs<LinkedInProxyI>(InfraModelProxiesNames::LINKED_IN_PROXY))
        linkedIn->getConnections(std::dynamic_pointer_cast<GetLinkedInConnectionsHandlerI>(shared_from_this()),
                                 LinkedInProxyI::MY_ID);
}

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

void NetworkingVisitorRepositoryProxy::completeAvatar(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& info) const
{
    if (info)
        info->avatarUrl = addStaticUrl(info->avatarUrl);
}

// ---- counts and pushes ----

void NetworkingVisitorRepositoryProxy::setNumOfVenueVisitors(qint32 count)
{
    _numOfVenueVisitors = count;
    sendNotification(NetworkingNotificationNames::VENUE_VISITORS_NUMBER_UPDATED, count);
}

void NetworkingVisitorRepositoryProxy::setNumOfLocationVisitors(qint32 count)
{
    _numOfLocationVisitors = count;
    sendNotification(NetworkingNotificationNames::LOCATION_VISITORS_NUMBER_UPDATED, count);
}

void NetworkingVisitorRepositoryProxy::initialize()
{
    refreshCount();
    const auto queue = facade()->retrieveProxyAs<infra::MessagesQueueProxyI>(InfraModelProxiesNames::MESSAGE_QUEUE_PROXY);
    if (!queue) {
        logger().error(QStringLiteral("no message queue to hear the visit pushes from"));
        return;
    }
    queue->registerToData(VISIT_FEATURE_TYPE, std::weak_ptr<void>(shared_from_this()),
                          [this](const infra::QueueMessageEvent& event) { onPush(event); });
}

void NetworkingVisitorRepositoryProxy::refreshCount()
{
    if (const auto visit =
            facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(InfraModelProxiesNames::VISIT_PROXY))
        visit->getLocationAndVenueVisitorCount(
            infra::handlerOf<flashproxy::visit::GetLocationAndVenueVisitorCountHandlerInterface>(this));
}

void NetworkingVisitorRepositoryProxy::refreshRepsByLocation()
{
    if (const auto visit =
            facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(InfraModelProxiesNames::VISIT_PROXY))
        visit->getAllBoothRepsForRuntime(
            infra::handlerOf<flashproxy::visit::GetAllBoothRepsForRuntimeHandlerInterface>(this));
}

void NetworkingVisitorRepositoryProxy::getLocationAndVenueVisitorCountHandleReturn(
    const std::shared_ptr<VisitorCountFDTO>& result)
{
    setNumOfLocationVisitors(result ? truncated(result->locationVisitorCount) : 0);
    setNumOfVenueVisitors(result ? truncated(result->venueVisitorCount) : 0);
    if (!_initialized) {
        _initialized = true;
        sendNotification(NetworkingNotificationNames::NETWORKING_VISITOR_REPOSITORY_READY);
    }
}

void NetworkingVisitorRepositoryProxy::getLocationAndVenueVisitorCountHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    logger().error(exception ? exception->displayMessage : QString());
    auto zero = std::make_shared<VisitorCountFDTO>();
    zero->locationVisitorCount = 0;
    zero->venueVisitorCount = 0;
    getLocationAndVenueVisitorCountHandleReturn(zero);
}

void NetworkingVisitorRepositoryProxy::onPush(const infra::QueueMessageEvent& event)
{
    const auto& message = event.message();
    if (!_initialized || !message)
        return;
    const QString& type = message->messageType;
    if (type == Visit::UserEnteredLocation)
        handleUserEnteredLocationMessage(message, payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserLeftLocation)
        handleUserLeftLocationMessage(message, payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserEnteredVenue)
        handleUserEnteredVenueMessage(message, payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserLeftVenue)
        handleUserLeftVenueMessage(message, payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::UserUpdated)
        handleUserUpdatedMessage(message, payloadOf<RuntimeVisitorListFDTO>(*message));
    else if (type == Visit::RepEnteredBooth)
        handleRepEnteredBoothMessage(message, payloadOf<RepFDTO>(*message));
    else if (type == Visit::RepLeftBooth)
        handleRepLeftBoothMessage(message, payloadOf<RepFDTO>(*message));
    else if (type == Visit::UpdateVisitorCount)
        handleUpdateVisitorCountMessage(message, payloadOf<VisitorCountFDTO>(*message));
}

void NetworkingVisitorRepositoryProxy::handleUserEnteredLocationMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const double suffix = suffixOf(firstVisitor(data));
    if (std::isnan(suffix))
        return;
    _location->addItem(item(suffix));
    refresh(*_venue, suffix);
    refresh(*_all, suffix);
    refresh(*_online, suffix);
    setNumOfLocationVisitors(data->totalVisitorsNum);
}

void NetworkingVisitorRepositoryProxy::handleUserLeftLocationMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const double suffix = suffixOf(firstVisitor(data));
    if (std::isnan(suffix))
        return;
    _location->removeItem(item(suffix));
    refresh(*_venue, suffix);
    refresh(*_all, suffix);
    refresh(*_online, suffix);
    setNumOfLocationVisitors(data->totalVisitorsNum);
}

void NetworkingVisitorRepositoryProxy::handleUserEnteredVenueMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const auto visitor = firstVisitor(data);
    const double suffix = suffixOf(visitor);
    if (std::isnan(suffix))
        return;
    completeAvatar(visitor->summaryInfo);
    _visitors.insert(suffix, visitor);
    _venue->addItem(item(suffix));
    _all->addItem(item(suffix));
    _online->addItem(item(suffix));
    setNumOfVenueVisitors(data->totalVisitorsNum);
}

void NetworkingVisitorRepositoryProxy::handleUserLeftVenueMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    const double suffix = suffixOf(firstVisitor(data));
    const auto stored = std::isnan(suffix) ? nullptr : _visitors.value(suffix);
    if (!stored)
        return;
    if (stored->summaryInfo)
        stored->summaryInfo->onlineStatus = QStringLiteral("OFFLINE");
    _venue->removeItem(item(suffix));
    _online->removeItem(item(suffix));
    refresh(*_all, suffix);
    _offline->addItem(item(suffix));
    setNumOfVenueVisitors(data->totalVisitorsNum);
}

void NetworkingVisitorRepositoryProxy::handleUserUpdatedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                const std::shared_ptr<RuntimeVisitorListFDTO>& data)
{
    if (!data)
        return;
    for (const auto& visitor : data->visitors) {
        const double suffix = suffixOf(visitor);
        if (std::isnan(suffix))
            continue;
        _visitors.insert(suffix, visitor);
        refresh(*_all, suffix);
        refresh(*_online, suffix);
    }
}

void NetworkingVisitorRepositoryProxy::handleRepEnteredBoothMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                    const std::shared_ptr<RepFDTO>& data)
{
    if (!data || !data->session || std::isnan(data->session->sessionSuffix))
        return;
    const double suffix = data->session->sessionSuffix;
    _repsMap.insert(suffix, data);
    if (data->summaryInfo && !data->summaryInfo->avatarUrl.isEmpty())
        completeAvatar(data->summaryInfo);
    _reps->addItem(item(suffix));
}

void NetworkingVisitorRepositoryProxy::handleRepLeftBoothMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                 const std::shared_ptr<RepFDTO>& data)
{
    if (!data || !data->session)
        return;
    const double suffix = data->session->sessionSuffix;
    _repsMap.remove(suffix);
    _reps->removeItem(item(suffix));
}

void NetworkingVisitorRepositoryProxy::handleUpdateVisitorCountMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                                       const std::shared_ptr<VisitorCountFDTO>& data)
{
    getLocationAndVenueVisitorCountHandleReturn(data);
}

// ---- users, reset and clear ----

void NetworkingVisitorRepositoryProxy::addUsingComponent(const QObject* view)
{
    if (!view || _users.contains(view))
        return;
    _users.insert(view);
    if (_users.size() == 1)
        reset();
}

void NetworkingVisitorRepositoryProxy::removeUsingComponent(const QObject* view)
{
    if (!_users.remove(view))
        return;
    if (_users.isEmpty())
        clear();
}

void NetworkingVisitorRepositoryProxy::requestVenueList(int first, int end)
{
    if (const auto visit =
            facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(InfraModelProxiesNames::VISIT_PROXY)) {
        ++_listCallsOut;
        visit->getVenueVisitorList(answerHandler(), first, end);
    }
}

void NetworkingVisitorRepositoryProxy::requestLocationList(int first, int end)
{
    if (const auto visit =
            facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(InfraModelProxiesNames::VISIT_PROXY)) {
        ++_listCallsOut;
        visit->getLocationVisitorList(answerHandler(), first, end);
    }
}

void NetworkingVisitorRepositoryProxy::reset()
{
    if (_resetting)
        return;
    _resetting = true;
    // Calls of a cleared reset still out: the same calls now would share
    // their answers, asked for before the clear.
    _resetWaits = _listCallsOut > 0;
    if (_resetWaits)
        return;
    requestVenueList(0, CHUNK_SIZE);
    requestLocationList(0, CHUNK_SIZE);
}

void NetworkingVisitorRepositoryProxy::listCallEnded()
{
    if (_listCallsOut > 0)
        --_listCallsOut;
    if (_listCallsOut > 0 || !_resetWaits)
        return;
    _resetWaits = false;
    if (!_resetting)
        return;
    requestVenueList(0, CHUNK_SIZE);
    requestLocationList(0, CHUNK_SIZE);
}

void NetworkingVisitorRepositoryProxy::checkResetTask(const QString& task)
{
    if (!_resetCheckList) {
        _resetCheckList.emplace();
        _resetCheckList->addTask(GET_VENUE_VISITORS_TASK);
        _resetCheckList->addTask(GET_LOCATION_VISITORS_TASK);
    }
    _resetCheckList->checkTask(task);
    if (_resetCheckList->areAllTasksChecked())
        finishReset();
}

void NetworkingVisitorRepositoryProxy::finishReset()
{
    putAllOnLocationFirst();
    const QString location = currentLocationKey();
    const QString venue = venueKey();
    _registeredLocationKey = location;
    _venueRegistered = true;
    if (const auto connection = facade()->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
            InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY)) {
        const auto handler = infra::handlerOf<flashproxy::helper::RegisterVisibleFeatureHandlerInterface>(this);
        connection->registerVisibleFeature(handler, location, QString());
        connection->registerVisibleFeature(handler, venue, QString());
    }
    _online->setSort(AttendeesSort(*this));
    _online->refresh();
    _resetting = false;
    if (_connections)
        applyConnections(*_connections);
    sendNotification(NetworkingNotificationNames::NETWORKING_VISITOR_REPOSITORY_RESET);
}

void NetworkingVisitorRepositoryProxy::abandonReset()
{
    _resetting = false;
    _resetWaits = false;
    _resetCheckList.reset();
}

void NetworkingVisitorRepositoryProxy::clear()
{
    // Answers of the cleared lists that are still out are dropped, so the
    // locks they would have released go now.
    ++_generation;
    _resetting = false;
    _resetWaits = false;
    _chunkLock = false;
    _offlineRequestOut = false;
    _venue->removeAll();
    _location->removeAll();
    _offline->removeAll();
    _online->setSort(nullptr);
    _online->refresh();
    _online->removeAll();
    _all->removeAll();
    _visitors.clear();
    _resetCheckList.reset();
    const auto connection = facade()->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
        InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY);
    const auto handler = infra::handlerOf<flashproxy::helper::UnregisterVisibleFeatureHandlerInterface>(this);
    if (_registeredLocationKey && connection)
        connection->unregisterVisibleFeature(handler, *_registeredLocationKey, QString());
    if (_venueRegistered && connection)
        connection->unregisterVisibleFeature(handler, venueKey(), QString());
    _registeredLocationKey.reset();
    _venueRegistered = false;
}

void NetworkingVisitorRepositoryProxy::onSoftError(const std::any& body)
{
    const auto* payload = std::any_cast<std::shared_ptr<infra::SoftErrorPayload>>(&body);
    if (!payload || !*payload || (*payload)->destination != VISIT_FEATURE_TYPE)
        return;
    const QString& method = (*payload)->methodName;
    if (method == QLatin1String("getVenueVisitorList") || method == QLatin1String("getLocationVisitorList")) {
        // The answer will never come: give the reset up, or free the chunk
        // lock, so that the lists can load again.
        const bool waiting = _resetWaits;
        if (_resetting && !waiting)
            abandonReset();
        _chunkLock = false;
        listCallEnded();
    } else if (method == QLatin1String("getOfflineVisitors")) {
        _offlineRequestOut = false;
    }
}

void NetworkingVisitorRepositoryProxy::getNextChunk()
{
    if (_resetting || _chunkLock)
        return;
    _chunkLock = true;
    const int location = _location->length();
    const int venue = _venue->length();
    requestLocationList(location, location + CHUNK_SIZE);
    requestVenueList(venue, venue + CHUNK_SIZE);
}

void NetworkingVisitorRepositoryProxy::addOnlineVisitors(const RuntimeVisitorListFDTO& result,
                                                          infra::CheckArrayCollection& list)
{
    // A chunk of the venue's or the location's list: each visitor is known,
    // online and on the list of all. Every request asks for CHUNK_SIZE; a
    // server that sends more is taken only that far, so that no answer
    // grows the lists (and the views that follow them) past one chunk.
    const qsizetype taken = std::min<qsizetype>(result.visitors.size(), CHUNK_SIZE);
    for (const auto& visitor : result.visitors.first(taken)) {
        const double suffix = suffixOf(visitor);
        if (std::isnan(suffix))
            continue;
        _visitors.insert(suffix, visitor);
        completeAvatar(visitor->summaryInfo);
        list.addItem(item(suffix));
        _online->addItem(item(suffix));
        _all->addItem(item(suffix));
    }
}

void NetworkingVisitorRepositoryProxy::getVenueVisitorListHandleReturn(const std::shared_ptr<RuntimeVisitorListFDTO>& result)
{
    if (result) {
        addOnlineVisitors(*result, *_venue);
        setNumOfVenueVisitors(result->totalVisitorsNum);
    }
    if (_resetting)
        checkResetTask(GET_VENUE_VISITORS_TASK);
    _chunkLock = false;
}

void NetworkingVisitorRepositoryProxy::getLocationVisitorListHandleReturn(
    const std::shared_ptr<RuntimeVisitorListFDTO>& result)
{
    if (result) {
        addOnlineVisitors(*result, *_location);
        setNumOfLocationVisitors(result->totalVisitorsNum);
    }
    if (_resetting)
        checkResetTask(GET_LOCATION_VISITORS_TASK);
    _chunkLock = false;
}

// ---- offline top-up ----

void NetworkingVisitorRepositoryProxy::topUp()
{
    if (!_offlineRequestOut && _offline->length() == 0 && _all->length() < MIN_VISITORS_ON_ALL_VISITORS_LIST) {
        _offlineRequestOut = true;
        if (const auto visit = facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(
                InfraModelProxiesNames::VISIT_PROXY))
            visit->getOfflineVisitors(answerHandler());
        return;
    }
    if (_all->length() < MIN_VISITORS_ON_ALL_VISITORS_LIST) {
        const int n = std::min(MIN_VISITORS_ON_ALL_VISITORS_LIST - _all->length(), _offline->length());
        for (int i = 0; i < n; ++i)
            _all->addItem(_offline->getItemAt(i));
        sendNotification(NetworkingNotificationNames::OFFLINES_INJECTED);
    }
}

void NetworkingVisitorRepositoryProxy::getOfflineVisitorsHandleReturn(
    const QList<std::shared_ptr<RuntimeOnlineVisitorFDTO>>& result)
{
    for (const auto& visitor : result) {
        const double suffix = suffixOf(visitor);
        if (std::isnan(suffix))
            continue;
        _offline->addItem(item(suffix));
        _visitors.insert(suffix, visitor);
        completeAvatar(visitor->summaryInfo);
    }
    topUp();
    _offlineRequestOut = false;
}

void NetworkingVisitorRepositoryProxy::flushOfflines()
{
    for (int i = _all->length() - 1; i >= 0; --i)
        if (_offline->isExists(_all->getItemAt(i)))
            _all->removeItemAt(i);
    topUp();
}

void NetworkingVisitorRepositoryProxy::putAllOnLocationFirst()
{
    int b = 0;
    while (b < _all->length() && _location->isExists(_all->getItemAt(b)))
        ++b;
    for (int i = b; i < _all->length(); ++i) {
        const QVariant entry = _all->getItemAt(i);
        if (_location->isExists(entry)) {
            _all->removeItemAt(i);
            _all->addItemAt(entry, b);
        }
    }
}

// ---- representatives and LinkedIn ----

void NetworkingVisitorRepositoryProxy::getAllBoothRepsForRuntimeHandleReturn(const QList<std::shared_ptr<RepFDTO>>& result)
{
    QVariantList suffixes;
    QSet<double> seen;
    for (const auto& rep : result) {
        if (!rep || !rep->session || std::isnan(rep->session->sessionSuffix))
            continue;
        if (rep->summaryInfo && !rep->summaryInfo->avatarUrl.isEmpty())
            completeAvatar(rep->summaryInfo);
        const double suffix = rep->session->sessionSuffix;
        if (!seen.contains(suffix)) {
            seen.insert(suffix);
            suffixes.append(item(suffix));
        }
        _repsMap.insert(suffix, rep);
    }
    // One list object for the repository's life, so that a view holding it
    // never shows a stale list; its content is replaced at once.
    _reps->removeAll();
    for (const QVariant& suffix : suffixes)
        _reps->addItem(suffix);
    sendNotification(NetworkingNotificationNames::REPS_REFRESHED);
}

void NetworkingVisitorRepositoryProxy::getLinkedInConnectionsHandleReturn(const QList<LinkedInPersonPtr>& connections)
{
    applyConnections(connections);
}

void NetworkingVisitorRepositoryProxy::applyConnections(const QList<LinkedInPersonPtr>& connections)
{
    _connections = connections;
    if (!connections.isEmpty())
        refreshAllRows();
}

void NetworkingVisitorRepositoryProxy::refreshAllRows()
{
    for (auto it = _visitors.cbegin(); it != _visitors.cend(); ++it) {
        refresh(*_all, it.key());
        refresh(*_online, it.key());
    }
}

} // namespace vx::attendee::networking
