#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/venuestructure/pub/handlers/VenueStructureServiceInterfaceHandlers.h"

#include <QPoint>
#include <QPointer>
#include <memory>

namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::attendee {

class AttendeeInterface;
class FrameChrome;
class InactivityWatch;
class LocationNavigation;
class NetworkingBarWatch;

// The body of STAGE_CLICK: where the attendee clicked and on what.
struct StageClickEvent {
    QPointer<QWidget> target;
    QPoint globalPosition;
};

// The navigation mediator over the running frame: the only receiver of
// CHANGE_LOCATION. It hands each notification to the part of its concern:
// the navigation (LocationNavigation), the inactivity watch, the frame's
// chrome (states, dimming layer, phone menu) and the networking bar.
class AttendeeMediator : public MainApplicationProxyUsingMediator,
                         public flashproxy::venuestructure::GetVenueStructureHandlerInterface,
                         public flashproxy::location::GetLocationDesignHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.view.mediators.AttendeeMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // A held change guard counts as released after this long.
    static constexpr qint64 IS_CHANGE_LOCATION_TIME_OUT = 60 * 1000;
    // Sent with USER_INACTIVE.
    static constexpr int INACTIVITY_TIME_OUT = 30 * 60 * 1000;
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
    // One part per concern; each reaches the mediator's own helpers.
    friend class LocationNavigation;
    friend class InactivityWatch;
    friend class NetworkingBarWatch;

    static const platform::mvc::NotificationTable<AttendeeMediator>& notifications();

    void setup();
    void applyOrientationLock();

    AttendeeInterface* _attendee = nullptr;
    QPointer<QWidget> _attendeeView; // guards _attendee
    bool _started = false;

    std::unique_ptr<LocationNavigation> _navigation;
    std::unique_ptr<InactivityWatch> _inactivity;
    std::unique_ptr<FrameChrome> _chrome;
    std::unique_ptr<NetworkingBarWatch> _networkingBar;
};

} // namespace vx::attendee
