#pragma once

#include <QString>
#include <memory>

namespace vx::infra {

struct ChangeLocationPayload;

// The current location and the change of location under way.
class PendingChangeLocationInterface {
public:
    virtual ~PendingChangeLocationInterface() = default;

    // Set by the navigation when it starts opening a location; none once the
    // change is complete or refused.
    virtual std::shared_ptr<ChangeLocationPayload> pendingChangeLocation() const = 0;
    virtual void setPendingChangeLocation(std::shared_ptr<ChangeLocationPayload> change) = 0;

    virtual QString locationPK() const = 0;
    virtual void setLocationPK(const QString& locationPK) = 0;
    // The location shown inside the current one (a webcast inside a course), or none.
    virtual QString subLocationPK() const = 0;
    virtual void setSubLocationPK(const QString& subLocationPK) = 0;
    // The venue-tree node of the current location.
    virtual double nodeId() const = 0;
    virtual void setNodeId(double nodeId) = 0;
};

} // namespace vx::infra
