#pragma once

#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

#include <QPointF>

QT_BEGIN_NAMESPACE
struct QMetaObject;
QT_END_NAMESPACE

namespace vx::flashproxy::venuestructure {
struct HierarchyEntryFDTO;
}

namespace vx::infra {

// The application's main model: venue configuration, current location, the
// stack of visited locations and the client-wide flags. One proxy implements
// all four interfaces; users view it through the one they need.
class MainApplicationProxyInterface : public virtual standaloneWebcast::KestrovaWebcastApplicationProxyInterface,
                                      public virtual TrovInitDataProxyInterface,
                                      public virtual PendingChangeLocationInterface {
public:
    // The application class; may be none.
    virtual const QMetaObject* application() const = 0;
    virtual void setApplication(const QMetaObject* application) = 0;

    // Asks the exhibition service for the venue configuration, with the proxy
    // as the handler (initializeTrovHandleReturn).
    virtual void init() = 0;
    // False until the venue configuration has been stored; then true for good.
    virtual bool isInitialized() const = 0;

    virtual bool isLeavingCourseWarningNeeded() const = 0;
    virtual void setIsLeavingCourseWarningNeeded(bool needed) = 0;
    virtual QString locationType() const = 0;
    virtual void setLocationType(const QString& locationType) = 0;
    virtual double activityId() const = 0;
    virtual void setActivityId(double activityId) = 0;

    // Pushes the current location key, type and node id on the visited
    // stack, unless the top holds the same three.
    virtual void pushCurrentLocationToPrevious() = 0;
    // The top of the visited stack, removed; none when empty.
    virtual std::shared_ptr<ChangeLocationPayload> popLastLocation() = 0;
    // The top of the visited stack; none when empty.
    virtual std::shared_ptr<ChangeLocationPayload> lastLocation() const = 0;

    // The networking panel's position in whole-screen coordinates.
    virtual QPointF networkingCoordinates() const = 0;
    virtual void setNetworkingCoordinates(const QPointF& point) = 0;
    // On phones: whether the venue's default location can be shown on a phone.
    virtual bool isDefaultLocationSupported() const = 0;
    virtual void setIsDefaultLocationSupported(bool supported) = 0;
    // The root entry of the venue tree.
    virtual std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> treeRootLocation() const = 0;
    virtual void setTreeRootLocation(std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> root) = 0;
};

} // namespace vx::infra
