#pragma once

#include <QString>
#include <QtNumeric>

namespace vx::infra {

// The body of a location change: where to go, and whether the attendee is
// going back to where they came from.
struct ChangeLocationPayload {
    ChangeLocationPayload() = default;
    ChangeLocationPayload(QString locationPK, QString locationType, double nodeId)
        : locationPK(std::move(locationPK)), locationType(std::move(locationType)), nodeId(nodeId)
    {
    }

    QString locationPK;
    QString locationType;
    double nodeId = qQNaN();
    double activityId = qQNaN();
    QString subLocationPK;
    bool isBackRequest = false;
};

} // namespace vx::infra
