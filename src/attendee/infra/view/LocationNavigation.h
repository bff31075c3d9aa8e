#pragma once

#include "common/infra/view/components/SmartModuleLoader.h"

#include <QPointer>
#include <memory>

namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::flashproxy {
struct AccessNotAllowedException;
}
namespace vx::flashproxy::location {
struct LocationDesignFDTO;
}
namespace vx::flashproxy::venuestructure {
struct HierarchyEntryFDTO;
}

namespace vx::attendee {

class AttendeeMediator;

// The attendee mediator's navigation: opens the first location, refuses what
// the device or the attendee may not enter, asks before leaving a course,
// chooses the location module and swaps it in behind a picture of the old
// screen.
class LocationNavigation {
public:
    explicit LocationNavigation(AttendeeMediator& mediator);
    ~LocationNavigation();
    LocationNavigation(const LocationNavigation&) = delete;
    LocationNavigation& operator=(const LocationNavigation&) = delete;

    static QString moduleNameFor(const QString& locationType, const QString& subLocationPK, bool fullyCustomized);

    // On a phone the venue structure first, elsewhere the session's initial location.
    void openFirstLocation();
    void changeLocation(const std::shared_ptr<infra::ChangeLocationPayload>& payload);
    void changeLocationAfterConfirmation(const std::shared_ptr<infra::ChangeLocationPayload>& payload);
    void locationChanged();
    void locationError();

    void venueStructureArrived(const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& root);
    void designArrived(const std::shared_ptr<flashproxy::location::LocationDesignFDTO>& design);
    void designRefused(const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception);

private:
    bool isChangeGuardHeld() const;
    void releaseGuard() { _isChangeLocationHandle = false; }
    infra::ModuleType chooseModule(const infra::ChangeLocationPayload& payload);
    void swapModules(const infra::ModuleType& target);
    void effectEnded();
    void setFrameOpaque(bool opaque);

    AttendeeMediator& _mediator;
    // Holds the connection to the frame's effect; a child of the frame.
    QPointer<QObject> _effectContext;
    bool _isChangeLocationHandle = false;
    qint64 _changeLocationTime = 0;
    infra::ModuleType _targetModule;
    bool _isWebcast = false;
};

} // namespace vx::attendee
