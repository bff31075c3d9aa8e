/*
 * Joins the header's buttons to the application's notifications in both directions. Going out,
 * init attaches click listeners that call the inherited goBack and goHome or send a notification.
 * Coming in, the static table routes location and greeting notifications to handlers that set
 * which buttons show and which are enabled. The stored payload decides whether intro controls
 * appear at all, and showIntro is the one place that swaps Play for Stop.
 */
#include "attendee/header/view/HeaderComponentMediator.h"

#include "attendee/header/view/HeaderComponent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::attendee::header {

using Names = AttendeeNotificationNames;
using infra::ChangeLocationPayload;
using platform::mvc::Notification;
using platform::ui::Button;
using platform::ui::Event;

namespace {

using vx::infra::caption;

} // namespace

// The same header goes to the base as its view component and into _header, a QPointer that turns
// null when the widget is destroyed. That is why the handlers test it before use.
HeaderComponentMediator::HeaderComponentMediator(infra::EntityPK pk, HeaderComponent* header, QWidget* container,
                                                 bool isPopup)
    : NotificationTableMediator(std::move(pk), NAME, header, container, isPopup), _header(header)
{
}

HeaderComponentMediator::~HeaderComponentMediator() = default;

// Instances must end up in a shared_ptr, as here: init calls weak_from_this, which gives an empty
// pointer for an object no shared_ptr holds.
std::shared_ptr<HeaderComponentMediator> HeaderComponentMediator::createUsingComponent(infra::EntityPK pk,
                                                                                       HeaderComponent* header,
                                                                                       QWidget* container,
                                                                                       bool isPopup)
{
    return registered(construct<HeaderComponentMediator>(std::move(pk), header, container, isPopup));
}

std::shared_ptr<HeaderComponentMediator> HeaderComponentMediator::create(infra::EntityPK pk, QWidget* container,
                                                                         bool isPopup)
{
    return createUsingComponent(std::move(pk), new HeaderComponent(HeaderStyle::standard(), container), container,
                                isPopup);
}

// Both references have to change together, the QPointer used here and the view component kept by
// the base. Click listeners are attached by init alone, to the header held at that moment, so the
// header has to be set before init runs.
void HeaderComponentMediator::setHeaderComponent(HeaderComponent* header)
{
    _header = header;
    setViewComponent(header);
}

const platform::mvc::NotificationTable<HeaderComponentMediator>& HeaderComponentMediator::notifications()
{
    using Self = HeaderComponentMediator;
    // Built on the first call and shared by all instances; each entry gets the mediator to act on
    // as Self. The start handler takes no body, while the end handler needs the bool that tells
    // whether the greeting closed.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::LOCATION_CHANGED, &Self::locationChanged)
                                  .on(Names::GREETING_EFFECT_START, &Self::greetingEffectStart)
                                  .on(Names::GREETING_EFFECT_END, [](Self& self, const bool& closed) {
                                      self.greetingEffectEnd(closed);
                                  });
    return table;
}

void HeaderComponentMediator::init(Event*)
{
    // A repeated init would add the listeners again and one click would then send two
    // notifications.
    if (!_header || _isInitDone)
        return;
    _header->showCaptions();
    // Weak, so that the listeners don't keep the mediator alive.
    const std::weak_ptr<void> owner = weak_from_this();
    const QString click = QString::fromLatin1(Button::CLICK);
    _header->back()->addEventListener(click, owner, guarded([this](Event&) { goBack(); }));
    _header->home()->addEventListener(click, owner, guarded([this](Event&) { goHome(); }));
    _header->directory()->addEventListener(
        click, owner, guarded([this](Event&) { sendNotification(Names::OPEN_CLOSE_DIRECTORY); }));
    // The location decides whether the greeting starts or stops.
    for (Button* intro : {_header->playIntro(), _header->stopIntro()})
        intro->addEventListener(click, owner, guarded([this](Event&) { sendNotification(Names::PLAY_INTROE); }));
    // Hiding comes after the wiring and does not return early, so a hidden header still follows
    // location changes.
    if (mobile::MobileAccessLayer::manager().isStandaloneLocation())
        _header->hide();
    initDone();
}

void HeaderComponentMediator::locationChanged(const std::shared_ptr<MobileLocationChangedPayload>& payload)
{
    // Stored before any header check, and null when the notification has no body, so payload()
    // always matches the latest location change.
    _payload = payload;
    setPlayIntroButtonState();
    const auto main = mainApplicationProxy();
    // The proxy must already have recorded the new location when this runs. After HALL and then
    // BOOTH, the last location is HALL and Back is enabled; after HALL alone there is none and
    // Back is disabled.
    const auto last = main ? main->lastLocation() : nullptr;
    if (_header)
        _header->back()->setEnabled(last && !last->locationPK.isEmpty());
}

// A location with a greeting starts out offering Play; Stop appears only when a greeting effect
// ends open. Only visibility changes here, the enabled state belongs to the greeting effect
// handlers.
void HeaderComponentMediator::setPlayIntroButtonState()
{
    if (!_header)
        return;
    if (_payload && _payload->hasGreeting) {
        showIntro(true);
        return;
    }
    _header->playIntro()->hide();
    _header->stopIntro()->hide();
    _header->playStopIntroLable()->hide();
}

void HeaderComponentMediator::greetingEffectStart()
{
    if (!_header)
        return;
    // Both are disabled, the hidden one too, so neither can send another PLAY_INTROE while the
    // greeting slides.
    _header->playIntro()->setEnabled(false);
    _header->stopIntro()->setEnabled(false);
}

void HeaderComponentMediator::greetingEffectEnd(bool closed)
{
    if (!_header)
        return;
    _header->playIntro()->setEnabled(true);
    _header->stopIntro()->setEnabled(true);
    // The handler names tell what the greeting did, not what is offered next: closed = true runs
    // greetingStopHandler, which shows Play, and false leads to Stop.
    if (closed)
        greetingStopHandler();
    else
        greetingStartHandler();
}

void HeaderComponentMediator::greetingStartHandler()
{
    showIntro(false);
}

void HeaderComponentMediator::greetingStopHandler()
{
    showIntro(true);
}

// Callers must have checked _header, since it is used here without a test. Play and Stop get
// opposite visibility, so they never show together.
void HeaderComponentMediator::showIntro(bool play)
{
    _header->playIntro()->setVisible(play);
    _header->stopIntro()->setVisible(!play);
    _header->playStopIntroLable()->setText(play ? caption("headerComponent.playIntro", QStringLiteral("Play Intro"))
                                                : caption("headerComponent.stopIntro", QStringLiteral("Stop Intro")));
    // Needed because a location without a greeting hides the label along with the buttons.
    _header->playStopIntroLable()->show();
}

} // namespace vx::attendee::header
