/*
 * Connects notifications and service answers to the frame by handing them to four helpers, for
 * navigation, inactivity, frame chrome and the networking bar. Notifications enter through
 * execute() and are dispatched by one static table of handlers. Venue and design answers go to the
 * navigation, and an arrived design also sets the networking bar's watch going. init() does its
 * work once and opens the first location, while both setup variants end in the same setup(). Code
 * that needs the frame gets it through attendee(), which can return null.
 */
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/infra/view/AttendeeMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/FrameChrome.h"
#include "attendee/infra/view/InactivityWatch.h"
#include "attendee/infra/view/LocationNavigation.h"
#include "attendee/infra/view/NetworkingBarWatch.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Component.h"

namespace vx::attendee {

using infra::ChangeLocationPayload;
using infra::InfraControlNotificationNames;
using platform::mvc::Notification;
using Names = AttendeeNotificationNames;

namespace {

const QString& FULLSCREEN = webcast::KestrovaWebcastNotificationNames::FULLSCREEN;

} // namespace

// The chrome gets a function instead of the frame pointer, so it asks for the current frame at
// each use and follows a later setAttendee(). The lambda writes this->attendee() because the
// constructor's parameter has the same name as the method.
AttendeeMediator::AttendeeMediator(infra::EntityPK pk, AttendeeInterface* attendee)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, attendee ? attendee->applicationUI() : nullptr),
      _navigation(std::make_unique<LocationNavigation>(*this)),
      _inactivity(std::make_unique<InactivityWatch>(*this)),
      _chrome(std::make_unique<FrameChrome>([this] { return this->attendee(); })),
      _networkingBar(std::make_unique<NetworkingBarWatch>(*this))
{
    setAttendee(attendee);
}

// Destroying the unique_ptr members needs the helpers' complete types, which the includes above
// provide.
AttendeeMediator::~AttendeeMediator() = default;

// The mediator has to be owned by a shared_ptr, because setup() passes weak_from_this() to the
// scheduler and to the event listener.
std::shared_ptr<AttendeeMediator> AttendeeMediator::createUsingComponent(infra::EntityPK pk, AttendeeInterface* attendee)
{
    return registered(construct<AttendeeMediator>(std::move(pk), attendee));
}

AttendeeInterface* AttendeeMediator::attendee() const
{
    // The raw frame pointer is handed out only while _attendeeView is set, so callers have to
    // check for null, as setup() does.
    return _attendeeView ? _attendee : nullptr;
}

// Sets the frame, its view and the base's view component together so that they agree. A frame
// whose applicationUI() is null counts as no frame, since attendee() tests the view.
void AttendeeMediator::setAttendee(AttendeeInterface* attendee)
{
    _attendee = attendee;
    _attendeeView = attendee ? attendee->applicationUI() : nullptr;
    setViewComponent(_attendeeView.data());
}

const platform::mvc::NotificationTable<AttendeeMediator>& AttendeeMediator::notifications()
{
    using Self = AttendeeMediator;
    // Built on the first call and shared by all instances, which is why the handlers capture
    // nothing and receive the mediator as self.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::CHANGE_LOCATION,
                [](Self& self, const std::shared_ptr<ChangeLocationPayload>& payload) {
                    self._navigation->changeLocation(payload);
                })
            .on(Names::CHANGE_LOCATION_AFTER_CONFIRMATION,
                [](Self& self, const std::shared_ptr<ChangeLocationPayload>& payload) {
                    self._navigation->changeLocationAfterConfirmation(payload);
                })
            .on(Names::LOCATION_CHANGED, [](Self& self) { self._navigation->locationChanged(); })
            .on(Names::LOCATION_ERROR, [](Self& self) { self._navigation->locationError(); })
            .on(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, [](Self& self) { self._navigation->locationRefused(); })
            // The fault rules told the attendee; a switch waiting for the location service ends.
            .on(infra::InfraModelNotificationNames::SOFT_ERROR,
                [](Self& self, const std::shared_ptr<infra::SoftErrorPayload>& failed) {
                    const auto service = self.facade()->retrieveProxyAs<infra::BaseRemoteProxy>(
                        infra::InfraModelProxiesNames::LOCATION_PROXY);
                    // Soft errors of other services arrive here too, so the destination has to
                    // match the location service's own. An empty payload or an unregistered
                    // location proxy is ignored. The method name is passed on so that the
                    // navigation knows which call failed.
                    if (failed && service && failed->destination == service->destination())
                        self._navigation->locationServiceFailed(failed->methodName);
                })
            .on(InfraControlNotificationNames::START_INACTIVITY_TIMER, [](Self& self) { self._inactivity->startTimer(); })
            .on(InfraControlNotificationNames::STOP_INACTIVITY_TIMER, [](Self& self) { self._inactivity->stopTimer(); })
            .on(Names::SHOW_BACKGROUND_SHADOW, [](Self& self) { self._chrome->setBackgroundShadow(true, true); })
            .on(Names::HIDE_BACKGROUND_SHADOW, [](Self& self) { self._chrome->setBackgroundShadow(false, true); })
            .on(Names::PHONE_SHOW_BACKGROUND_SHADOW, [](Self& self) { self._chrome->setBackgroundShadow(true, false); })
            .on(Names::PHONE_HIDE_BACKGROUND_SHADOW, [](Self& self) { self._chrome->setBackgroundShadow(false, false); })
            .on(Names::FULL_WINDOW, [](Self& self, const bool& on) { self._chrome->fullWindow(on); })
            .on(FULLSCREEN, [](Self& self, const bool& on) { self._chrome->fullScreen(on); })
            .on(Names::HIDE_MENU, [](Self& self) { self._chrome->hideMenu(); })
            .on(Names::PHONE_MENU_BUTTON_CLICK,
                [](Self& self) {
                    self._chrome->toggleMenu();
                    // The lock is worked out after the toggle has been requested; the listener
                    // added in setup() does the same for menu changes the frame reports.
                    self.applyOrientationLock();
                })
            // Nothing in the client sends it, so there is no rotation rule to apply.
            .on(Names::CALCULATE_ROTATION_STATUS, [](Self&) {});
    return table;
}

// The table's names are added to the base's, so a new row in notifications() is subscribed to
// without a change here, and the base's own interests are kept.
QStringList AttendeeMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void AttendeeMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void AttendeeMediator::getVenueStructureHandleReturn(
    const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& root)
{
    _navigation->venueStructureArrived(root);
}

void AttendeeMediator::getLocationDesignHandleReturn(const std::shared_ptr<flashproxy::location::LocationDesignFDTO>& d)
{
    _navigation->designArrived(d);
    // Runs after the navigation has taken the design, and again for each design that arrives.
    _networkingBar->watch();
}

// A refusal goes to the navigation alone; the networking bar's watch is not touched.
void AttendeeMediator::getLocationDesignHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& e)
{
    _navigation->designRefused(e);
}

void AttendeeMediator::init(platform::ui::Event*)
{
    if (_started)
        return;
    // Set before the work starts, so that a second init(), even one made while the first location
    // is being opened, returns at the check above. The first location is thus opened once and
    // initDone() is called once.
    _started = true;
    _navigation->openFirstLocation();
    _inactivity->restartTimer();
    initDone();
}

void AttendeeMediator::setupPrivileged()
{
    setup();
}

void AttendeeMediator::setupUnprivileged()
{
    setup();
}

void AttendeeMediator::setup()
{
    _inactivity->setup();
    // The first launch's help pages are large pictures. The first location's
    // call, asked for just before, leaves with the next frame's batch: the
    // pages are made after it, so that the location does not wait for them.
    platform::runtime::scheduler().callLater([this] { sendNotification(Names::SHOW_HELP); }, weak_from_this());
    // Without a frame no listener is added. A frame set later through setAttendee() does not get
    // one from there, as only setup() adds it.
    if (AttendeeInterface* frame = attendee(); frame && frame->applicationUI())
        frame->applicationUI()->addEventListener(AttendeeInterface::MENU_STATUS_CHANGED, weak_from_this(),
                                                 guarded([this](platform::ui::Event&) { applyOrientationLock(); }));
}

void AttendeeMediator::applyOrientationLock()
{
    // The location type is read afresh each time, so the lock follows the current location.
    // Without the main application proxy an empty type is passed and the chrome is still called.
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    _chrome->applyOrientationLock(main ? main->locationType() : QString());
}

} // namespace vx::attendee
