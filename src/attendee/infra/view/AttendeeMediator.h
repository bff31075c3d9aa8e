#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/venuestructure/pub/handlers/VenueStructureServiceInterfaceHandlers.h"

#include <QPoint>
#include <QPointer>

namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::attendee {

class AttendeeInterface;

// The body of STAGE_CLICK: where the attendee clicked and on what.
struct StageClickEvent {
    QPointer<QWidget> target;
    QPoint globalPosition;
};

// The navigation mediator over the running frame: the only receiver of
// CHANGE_LOCATION. It opens the first location, refuses what the device or
// the attendee may not enter, asks before leaving a course, chooses the
// location module and swaps it in behind a picture of the old screen. It also
// watches for inactivity and drives the frame's states, dimming layer and
// phone menu.
class AttendeeMediator : public MainApplicationProxyUsingMediator,
                         public flashproxy::venuestructure::GetVenueStructureHandlerInterface,
                         public flashproxy::location::GetLocationDesignHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.view.mediators.AttendeeMediator")
public:
    static inline const QString NAME = QStringLiteral("com.kestrova.attendee.infra.view.mediators.AttendeeMediator");
    // A held change guard counts as released after this long.
    static constexpr qint64 IS_CHANGE_LOCATION_TIME_OUT = 60 * 1000;
    // Sent with USER_INACTIVE.
    static constexpr int INACTIVITY_TIME_OUT = 30 * 60 * 1000;
    // The name under which a location type's module class is looked up in
    // the module registry before the placeholder is taken.
    static QString moduleNameFor(const QString& locationType, const QString& subLocationPK, bool fullyCustomized);

    AttendeeMediator(infra::EntityPK pk, AttendeeInterface* attendee);
    ~AttendeeMediator() override;

    static std::shared_ptr<AttendeeMediator> createUsingComponent(infra::EntityPK pk, AttendeeInterface* attendee);

    AttendeeInterface* attendee() const;
    void setAttendee(AttendeeInterface* attendee);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getVenueStructureHandleReturn(
        const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result) override;
    void getLocationDesignHandleReturn(const std::shared_ptr<flashproxy::location::LocationDesignFDTO>& result) override;
    void getLocationDesignHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    class Watcher;

    static const platform::mvc::NotificationTable<AttendeeMediator>& notifications();

    void changeLocation(const std::shared_ptr<infra::ChangeLocationPayload>& payload);
    bool isChangeGuardHeld() const;
    void releaseGuard() { _isChangeLocationHandle = false; }
    infra::ModuleType chooseModule(const infra::ChangeLocationPayload& payload);
    void swapModules(const infra::ModuleType& target);
    void locationChanged();
    void effectEnded();
    void locationError();

    void setup();
    void restartInactivityTimer();
    void restartWatch();
    void stageClick(QWidget* target, const QPoint& globalPosition);
    void inactivityTick();
    void finalTick();

    void setBackgroundShadow(bool shown, bool blockInput);
    void fullWindow(bool on);
    void fullScreen(bool on);
    void watchNetworkingBar();
    void computeNetworkingPosition();
    void setFrameOpaque(bool opaque);

    AttendeeInterface* _attendee = nullptr;
    QPointer<QWidget> _attendeeView; // guards _attendee
    QPointer<Watcher> _watcher;
    bool _started = false;

    bool _isChangeLocationHandle = false;
    qint64 _changeLocationTime = 0;
    infra::ModuleType _targetModule;
    bool _isWebcast = false;

    bool _timerForcedToStop = false;
    bool _isFullWindow = false;
    bool _watchingNetworkingBar = false;
};

} // namespace vx::attendee
