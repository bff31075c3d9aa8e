#pragma once

#include "attendee/networking/model/interfaces/LinkedInProxyI.h"
#include "common/infra/model/CheckList.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "proxy/flashproxy/features/helper/pub/handlers/FlashClientConnectionInterfaceHandlers.h"
#include "proxy/flashproxy/features/visit/pub/handlers/VisitServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/visit/pub/handlers/VisitServiceInterfaceListeners.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

namespace vx::flashproxy::user {
struct UserInfoFDTO;
}

namespace vx::attendee::networking {

class VisitorListLoading;
class VisitorPushes;
class VisitorTopUp;

// Who is here: the venue's and the current location's visitors, offline
// people to fill the people grid, the current booth's representatives, and
// the two counts. Lists hold session suffixes (numbers); the records live
// once in two maps. The lists load in chunks of CHUNK_SIZE while at least one
// view uses them (VisitorListLoading), follow the visit service's pushes
// (VisitorPushes), are topped up with offline people (VisitorTopUp), and are
// emptied when the last user leaves.
//
// A reset ends when both first list answers are in. A reset whose list call
// fails is given up, so that the next chunk or the next first user loads
// again; a clear drops whatever answers of the cleared lists are still out,
// so nothing fills the lists or registers for pushes after it. Signing out of
// LinkedIn forgets the stored connections.
class NetworkingVisitorRepositoryProxy
    : public infra::BaseProxy,
      public common::networking::NetworkingVisitorRepositoryI,
      public GetLinkedInConnectionsHandlerI,
      public flashproxy::visit::GetVenueVisitorListHandlerInterface,
      public flashproxy::visit::GetLocationVisitorListHandlerInterface,
      public flashproxy::visit::GetOfflineVisitorsHandlerInterface,
      public flashproxy::visit::GetAllBoothRepsForRuntimeHandlerInterface,
      public flashproxy::visit::GetLocationAndVenueVisitorCountHandlerInterface,
      public flashproxy::helper::RegisterVisibleFeatureHandlerInterface,
      public flashproxy::helper::UnregisterVisibleFeatureHandlerInterface,
      public flashproxy::visit::UserEnteredLocationListenerInterface,
      public flashproxy::visit::UserLeftLocationListenerInterface,
      public flashproxy::visit::UserEnteredVenueListenerInterface,
      public flashproxy::visit::UserLeftVenueListenerInterface,
      public flashproxy::visit::UserUpdatedListenerInterface,
      public flashproxy::visit::RepEnteredBoothListenerInterface,
      public flashproxy::visit::RepLeftBoothListenerInterface,
      public flashproxy::visit::UpdateVisitorCountListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.networking.model.NetworkingVisitorRepositoryProxy")
public:
    static constexpr int CHUNK_SIZE = 100;
    static constexpr int MIN_VISITORS_ON_ALL_VISITORS_LIST = 50;
    static inline const QString GET_VENUE_VISITORS_TASK = QStringLiteral("get_venue_visitors_task");
    static inline const QString GET_LOCATION_VISITORS_TASK = QStringLiteral("get_location_visitors_task");
    // The visit service's destination, whose pushes the repository hears.
    static inline const QString VISIT_FEATURE_TYPE = QStringLiteral("VisitServiceInterface");

    NetworkingVisitorRepositoryProxy();
    ~NetworkingVisitorRepositoryProxy() override;

    void onRegister() override;
    void onRemove() override;

    // NetworkingVisitorRepositoryI
    std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO> getVisitorBySessionSuffix(double sessionSuffix) const override;
    std::shared_ptr<flashproxy::visit::RepFDTO> getRepBySessionSuffix(double sessionSuffix) const override;
    bool isVisitorOnLocationBySessionSuffix(double sessionSuffix) const override;
    void initialize() override;
    bool inviteToChatEnabled() const override;
    bool isMyUser(const QString& userPK) const override;
    bool isLinkedInFirst(const QString& linkedInId) const override;
    void updateLinkedInData() override;
    qint32 numOfVenueVisitors() const override { return _numOfVenueVisitors; }
    qint32 numOfLocationVisitors() const override { return _numOfLocationVisitors; }
    infra::CheckArrayCollection* onlineVisitorsDataProvider() const override { return _online.get(); }
    infra::CheckArrayCollection* allVisitorsDataProvider() const override { return _all.get(); }
    infra::CheckArrayCollection* repsDataProvider() const override { return _reps.get(); }
    bool isInitialized() const override { return _initialized; }
    void refreshRepsByLocation() override;
    void refreshCount() override;
    void flushOfflines() override;
    void putAllOnLocationFirst() override;
    void addUsingComponent(const QObject* view) override;
    void removeUsingComponent(const QObject* view) override;
    void getNextChunk() override;

    // Each setter sends its count notification, changed or not.
    void setNumOfVenueVisitors(qint32 count);
    void setNumOfLocationVisitors(qint32 count);

    // Remote answers.
    void getVenueVisitorListHandleReturn(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& result) override;
    void getLocationVisitorListHandleReturn(
        const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& result) override;
    void getOfflineVisitorsHandleReturn(
        const QList<std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO>>& result) override;
    void getAllBoothRepsForRuntimeHandleReturn(const QList<std::shared_ptr<flashproxy::visit::RepFDTO>>& result) override;
    void getLocationAndVenueVisitorCountHandleReturn(
        const std::shared_ptr<flashproxy::visit::VisitorCountFDTO>& result) override;
    void getLocationAndVenueVisitorCountHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;
    void registerVisibleFeatureHandleReturn() override {}
    void unregisterVisibleFeatureHandleReturn() override {}

    // LinkedIn answers.
    void getLinkedInConnectionsHandleReturn(const QList<LinkedInPersonPtr>& connections) override;
    void getLinkedInConnectionsError() override {}

    // Pushes.
    void handleUserEnteredLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                          const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data) override;
    void handleUserLeftLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                       const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data) override;
    void handleUserEnteredVenueMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                       const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data) override;
    void handleUserLeftVenueMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                    const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data) override;
    void handleUserUpdatedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                  const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data) override;
    void handleRepEnteredBoothMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                      const std::shared_ptr<flashproxy::visit::RepFDTO>& data) override;
    void handleRepLeftBoothMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                   const std::shared_ptr<flashproxy::visit::RepFDTO>& data) override;
    void handleUpdateVisitorCountMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                         const std::shared_ptr<flashproxy::visit::VisitorCountFDTO>& data) override;

    // Whether a reset is under way (both first list answers not yet in).
    bool isResetting() const { return _resetting; }
    int usersCount() const { return _users.size(); }

private:
    // The jobs reach the lists, the maps, the facade and each other through
    // the repository that owns them.
    friend class VisitorListLoading;
    friend class VisitorPushes;
    friend class VisitorTopUp;

    void applyConnections(const QList<LinkedInPersonPtr>& connections);
    void refreshAllRows();
    void completeAvatar(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& info) const;
    QString currentLocationKey() const;
    QString venueKey() const;

    std::unique_ptr<infra::CheckArrayCollection> _venue;
    std::unique_ptr<infra::CheckArrayCollection> _location;
    std::unique_ptr<infra::CheckArrayCollection> _online;
    std::unique_ptr<infra::CheckArrayCollection> _all;
    std::unique_ptr<infra::CheckArrayCollection> _offline;
    std::unique_ptr<infra::CheckArrayCollection> _reps;
    QHash<double, std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO>> _visitors;
    QHash<double, std::shared_ptr<flashproxy::visit::RepFDTO>> _repsMap;
    qint32 _numOfVenueVisitors = 0;
    qint32 _numOfLocationVisitors = 0;
    bool _initialized = false;
    bool _resetting = false;
    bool _chunkLock = false;
    bool _offlineRequestOut = false;
    QSet<const QObject*> _users;
    std::optional<QString> _registeredLocationKey;
    bool _venueRegistered = false;
    std::optional<QList<LinkedInPersonPtr>> _connections;
    std::optional<infra::CheckList> _resetCheckList;
    // Grows with every clear: answers asked for before it are dropped.
    quint64 _generation = 0;
    // Venue and location list calls whose answer has not come, whatever
    // their generation. A reset waits until none is out: its calls would
    // join an identical one still out from before a clear and take its
    // answer.
    int _listCallsOut = 0;
    bool _resetWaits = false;
    std::unique_ptr<VisitorListLoading> _loading;
    std::unique_ptr<VisitorPushes> _pushes;
    std::unique_ptr<VisitorTopUp> _topUp;
};

} // namespace vx::attendee::networking
