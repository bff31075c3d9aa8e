#pragma once

#include "common/infra/view/components/SmartModuleLoader.h"

#include <QPointer>
#include <memory>
#include <optional>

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
// screen. A switch that fails, or that nothing ends within
// SWITCH_TIME_OUT_MS, takes the busy indicator and the picture away, is
// logged, and goes back to the location the attendee was in.
class LocationNavigation {
public:
    // A switch that is neither shown nor refused after this long has failed.
    static constexpr int SWITCH_TIME_OUT_MS = 30 * 1000;

    explicit LocationNavigation(AttendeeMediator& mediator);
    ~LocationNavigation();
    LocationNavigation(const LocationNavigation&) = delete;
    LocationNavigation& operator=(const LocationNavigation&) = delete;

    // The module the navigation opens for a location: the one the
    // location's feature registered for its type and variant, or the
    // placeholder when none did; a null type for a type entered through no
    // module. A fully customised design has a module of its own in booths
    // and main halls; a course entered at its activity opens the
    // activity's. On phones only a webcast's module is looked for.
    static infra::ModuleType moduleFor(const infra::ModuleRegistry& modules, const QString& locationType,
                                       const QString& subLocationPK, bool fullyCustomized, bool phone = false);

    // On a phone the venue structure first, elsewhere the session's initial location.
    void openFirstLocation();
    void changeLocation(const std::shared_ptr<infra::ChangeLocationPayload>& payload);
    void changeLocationAfterConfirmation(const std::shared_ptr<infra::ChangeLocationPayload>& payload);
    void locationChanged();
    void locationError();
    // The location service's operation failed in the fault rules, which told the attendee.
    void locationServiceFailed(const QString& operation);
    // The attendee was told the location is not allowed.
    void locationRefused();

    void venueStructureArrived(const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& root);
    void designArrived(const std::shared_ptr<flashproxy::location::LocationDesignFDTO>& design);
    void designRefused(const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception);

private:
    // The switch under way: where to, where from, and whether the old
    // location's module has been taken down.
    struct Switch {
        std::shared_ptr<infra::ChangeLocationPayload> target;
        std::shared_ptr<infra::ChangeLocationPayload> previous;
        bool isReturn = false;
        bool swapped = false;
        std::shared_ptr<int> timer; // the time-out runs while it lives
    };

    void beginSwitch(const std::shared_ptr<infra::ChangeLocationPayload>& target);
    void endSwitch();
    // Ends the switch as failed; the alert when nobody told the attendee yet.
    void switchFailed(const QString& reason, bool alert);
    void hideGhost();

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
    // The location the target module is made for, until its design answers.
    std::shared_ptr<infra::ChangeLocationPayload> _targetLocation;
    bool _isWebcast = false;
    std::optional<Switch> _switch;
    // The way back after a failed switch, while it is being asked for.
    std::shared_ptr<infra::ChangeLocationPayload> _returnTo;
};

} // namespace vx::attendee
