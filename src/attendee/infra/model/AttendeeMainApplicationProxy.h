#pragma once

#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"

#include <QList>

namespace vx::attendee {

// The attendee shell's model: the venue init data, the current and pending
// location, the visited-locations stack and the flags that several features
// share. Readers reach it through MainApplicationProxyInterface or its bases.
class AttendeeMainApplicationProxy : public infra::BaseProxy,
                                     public virtual infra::MainApplicationProxyInterface,
                                     public flashproxy::exhibition::InitializeTrovHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.model.AttendeeMainApplicationProxy")
public:
    AttendeeMainApplicationProxy();

    // MainApplicationProxyInterface
    const QMetaObject* application() const override { return nullptr; }
    void setApplication(const QMetaObject*) override {}
    void init() override;
    bool isInitialized() const override { return _isInitialized; }
    bool isLeavingCourseWarningNeeded() const override { return _isLeavingCourseWarningNeeded; }
    void setIsLeavingCourseWarningNeeded(bool needed) override { _isLeavingCourseWarningNeeded = needed; }
    QString locationType() const override { return _locationType; }
    void setLocationType(const QString& locationType) override { _locationType = locationType; }
    double activityId() const override { return _activityId; }
    void setActivityId(double activityId) override { _activityId = activityId; }
    void pushCurrentLocationToPrevious() override;
    std::shared_ptr<infra::ChangeLocationPayload> popLastLocation() override;
    std::shared_ptr<infra::ChangeLocationPayload> lastLocation() const override;
    QPointF networkingCoordinates() const override { return _networkingCoordinates; }
    void setNetworkingCoordinates(const QPointF& point) override { _networkingCoordinates = point; }
    bool isDefaultLocationSupported() const override { return _isDefaultLocationSupported; }
    void setIsDefaultLocationSupported(bool supported) override { _isDefaultLocationSupported = supported; }
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> treeRootLocation() const override { return _treeRootLocation; }
    void setTreeRootLocation(std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> root) override
    {
        _treeRootLocation = std::move(root);
    }

    // KestrovaWebcastApplicationProxyInterface and the initializeTrov handler
    void initializeTrovHandleReturn(const std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO>& result) override;
    void initializeTrovHandleReturn(std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO> configuration) override;
    // The delivery-client check always counts as done.
    bool isKontikiCheckDone() const override { return true; }
    void setIsKontikiCheckDone(bool) override {}
    bool isKontikiInstalled() const override { return _isKontikiInstalled; }
    void setIsKontikiInstalled(bool installed) override { _isKontikiInstalled = installed; }
    QString kontikiInstalledVersion() const override { return _kontikiInstalledVersion; }
    void setKontikiInstalledVersion(const QString& version) override { _kontikiInstalledVersion = version; }
    bool isHelpVisible() const override { return _isHelpVisible; }
    void setIsHelpVisible(bool visible) override { _isHelpVisible = visible; }

    // TrovInitDataProxyInterface
    std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO> trovInitData() const override { return _trovInitData; }

    // PendingChangeLocationInterface
    std::shared_ptr<infra::ChangeLocationPayload> pendingChangeLocation() const override { return _pendingChangeLocation; }
    void setPendingChangeLocation(std::shared_ptr<infra::ChangeLocationPayload> change) override
    {
        _pendingChangeLocation = std::move(change);
    }
    QString locationPK() const override { return _locationPK; }
    void setLocationPK(const QString& locationPK) override { _locationPK = locationPK; }
    QString subLocationPK() const override { return _subLocationPK; }
    void setSubLocationPK(const QString& subLocationPK) override { _subLocationPK = subLocationPK; }
    double nodeId() const override { return _nodeId; }
    void setNodeId(double nodeId) override { _nodeId = nodeId; }

private:
    // The one answer handling behind both forms of initializeTrovHandleReturn.
    void storeInitData(const std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO>& result);

    std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO> _trovInitData;
    bool _isInitialized = false;
    bool _isDefaultLocationSupported = false;
    QString _locationPK;
    double _nodeId;
    QString _locationType;
    double _activityId;
    QString _subLocationPK;
    std::shared_ptr<infra::ChangeLocationPayload> _pendingChangeLocation;
    QList<std::shared_ptr<infra::ChangeLocationPayload>> _visitedLocations; // latest last
    QPointF _networkingCoordinates;
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> _treeRootLocation;
    bool _isLeavingCourseWarningNeeded = false;
    bool _isHelpVisible = false;
    bool _isKontikiInstalled = false;
    QString _kontikiInstalledVersion;
};

} // namespace vx::attendee
