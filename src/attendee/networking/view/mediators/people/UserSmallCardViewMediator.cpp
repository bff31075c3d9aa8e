/*
 * Runs the small popup card of one person, found by session suffix among the visitors first and
 * then among the representatives. popupPayload describes the window to open; once it is up, init
 * looks the person up and fills the view, and place moves the window above the anchor on a later
 * turn. The setup methods wire the pointer and the chat button, while the notification table
 * brings in requests from outside. The closing paths here, from pointer, timer, tap or
 * notification, meet in closePopupHandler, which lets only the first one through.
 */
#include "attendee/networking/view/mediators/people/UserSmallCardViewMediator.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/networking/model/interfaces/LinkedInProxyI.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QEvent>
#include <QMouseEvent>

namespace vx::attendee::networking {

using platform::mvc::Notification;

namespace {

// The window effect name for no effect (the frame's effects table knows it).
const QString NO_WINDOW_EFFECT = QStringLiteral("none");

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// Hears the pointer on the card's window for the mediator.
class CardPointerWatch : public QObject {
public:
    // Each callback may be left empty; eventFilter tests it before calling.
    std::function<void()> onLeave;
    std::function<void()> onEnter;
    std::function<void()> onTap;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Leave:
            if (onLeave)
                onLeave();
            break;
        case QEvent::Enter:
            if (onEnter)
                onEnter();
            break;
        case QEvent::MouseButtonRelease:
            // The event type guarantees a QMouseEvent, so the cast holds. Releases of other
            // buttons are not taps.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && onTap)
                onTap();
            break;
        default:
            break;
        }
        // The base answers false, so watching never swallows an event: the window and the card
        // still handle it themselves.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

UserSmallCardViewMediator::UserSmallCardViewMediator(infra::EntityPK pk, UserSmallCardView* view, QWidget* container,
                                                     bool isPopup, PayloadPtr data)
    : PopupMediator(std::move(pk), view, container, isPopup, std::move(data))
{
}

// Defined here and not in the header, where Timer is only declared: destroying the unique_ptr
// needs the complete type.
UserSmallCardViewMediator::~UserSmallCardViewMediator() = default;

std::shared_ptr<infra::PopupNotificationPayload>
UserSmallCardViewMediator::popupPayload(const std::shared_ptr<ShowUserSmallCardPayload>& card)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    // Written out with no exponent or decimals, so that different large suffixes keep different
    // keys: 1234567 gives "1234567", where the default format would round it to "1.23457e+06". A
    // null card gives "0".
    payload->pk = infra::EntityPK(QString::number(card ? card->sessionSuffix : 0, 'f', 0));
    payload->mediatorClass = infra::MediatorClass::of<UserSmallCardViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::USER_SMALL_CARD_MEDIATOR;
    payload->isWithoutTitle = true;
    payload->isDraggable = false;
    payload->windowEffectId = NO_WINDOW_EFFECT;
    payload->closeWindowEffectId = NO_WINDOW_EFFECT;
    payload->data = card;
    return payload;
}

// Cards are told apart by their session suffix; a card without a payload has none.
const platform::mvc::NotificationTable<UserSmallCardViewMediator>& UserSmallCardViewMediator::notifications()
{
    using Self = UserSmallCardViewMediator;
    // Not-a-number is unequal to every value, itself included. A card without a payload is
    // therefore closed by any request that carries a card, and is never matched by a removal.
    const auto suffixOf = [](const Self& self) { return self.payload() ? self.payload()->sessionSuffix : qQNaN(); };
    // Built once, on the first call, and shared by all cards. That is why the handlers take the
    // card as an argument and must not capture one.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(NetworkingNotificationNames::SHOW_USER_SMALL_CARD,
                [suffixOf](Self& self, const std::shared_ptr<ShowUserSmallCardPayload>& other) {
                    // Asking again for the same person leaves the card open: card 42 ignores a
                    // request for 42 and closes on one for 43.
                    if (other && other->sessionSuffix != suffixOf(self))
                        self.closePopupHandler();
                })
            .on(NetworkingNotificationNames::REMOVE_USER_SMALL_CARD,
                [suffixOf](Self& self, double suffix) {
                    // Only starts the countdown, which gives the pointer time to travel from the
                    // picture to the card.
                    if (suffix == suffixOf(self))
                        self.startRollOutTimer();
                })
            .on(AttendeeNotificationNames::LOCATION_CHANGED, [](Self& self) { self.closePopupHandler(); });
    return table;
}

QStringList UserSmallCardViewMediator::listNotificationInterests() const
{
    // Adds the table's names to those the base already listens to; a handler added to the table is
    // subscribed without a change here.
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

void UserSmallCardViewMediator::execute(const Notification& n)
{
    notifications().dispatch(*this, n);
}

void UserSmallCardViewMediator::startRollOutTimer()
{
    // The timer is made on first use and kept for later countdowns.
    if (!_rollOutTimer)
        _rollOutTimer = platform::runtime::scheduler().createTimer(guarded([this] { closePopupHandler(); }));
    // Stopping first makes a repeated removal begin the full delay again: a second one after 600
    // ms closes the card 1600 ms after the first.
    _rollOutTimer->stop();
    _rollOutTimer->start(ROLL_OUT_DELAY_MS, true);
}

bool UserSmallCardViewMediator::isCloseTimerRunning() const
{
    // Also false before the first countdown, when there is no timer yet.
    return _rollOutTimer && _rollOutTimer->isActive();
}

void UserSmallCardViewMediator::closePopupHandler(platform::ui::Event* event)
{
    // Several causes can ask for the same closing, for instance a tap and then the pointer
    // leaving. The flag is set before the base is called, so a call that comes back in during the
    // closing returns here too.
    if (_isClosedOnce)
        return;
    _isClosedOnce = true;
    // A countdown still running would otherwise fire for a card that is already closed.
    if (_rollOutTimer)
        _rollOutTimer->stop();
    PopupMediator::closePopupHandler(event);
}

std::shared_ptr<flashproxy::user::UserInfoFDTO> UserSmallCardViewMediator::userInfo() const
{
    // The visitor wins over the representative. The result is null when neither was found, so
    // callers have to test it.
    if (_visitor)
        return _visitor->summaryInfo;
    return _rep ? _rep->summaryInfo : nullptr;
}

std::shared_ptr<flashproxy::visit::UserSessionFDTO> UserSmallCardViewMediator::userSession() const
{
    if (_visitor)
        return _visitor->userSession;
    return _rep ? _rep->session : nullptr;
}

std::shared_ptr<flashproxy::visit::EventInfoFDTO> UserSmallCardViewMediator::eventInfo() const
{
    // Only visitors carry event info; for a representative this is null.
    return _visitor ? _visitor->eventInfo : nullptr;
}

void UserSmallCardViewMediator::init(platform::ui::Event*)
{
    UserSmallCardView* view = cardView();
    const auto repo = facade()->retrieveProxyAs<common::networking::NetworkingVisitorRepositoryI>(
        infra::InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY);
    if (view && repo && payload()) {
        // This must come before the rest of the filling, which reads the person through userInfo
        // and userSession. The representative is looked up only when no visitor matches, so at
        // most one of the two is set.
        _visitor = repo->getVisitorBySessionSuffix(payload()->sessionSuffix);
        if (!_visitor)
            _rep = repo->getRepBySessionSuffix(payload()->sessionSuffix);
    }
    if (view) {
        setOnlineStatus();
        const auto info = userInfo();
        // With no person or no name the labels get empty texts, and the title and company lines
        // are hidden rather than shown blank.
        const auto name = info ? info->displayName : nullptr;
        view->nameLabel()->setText(name ? name->name : QString());
        view->titleLabel()->setText(name ? name->title : QString());
        view->titleLabel()->setVisible(name && !name->title.isEmpty());
        view->companyLabel()->setText(name ? name->company : QString());
        view->companyLabel()->setVisible(name && !name->company.isEmpty());
        const auto session = userSession();
        // Chat is offered only for a person who is online, while the repository has invitations
        // enabled, and not on the attendee's own card.
        view->chatBtn()->setVisible(info && info->onlineStatus == QLatin1String("ONLINE") && repo &&
                                    repo->inviteToChatEnabled() && !(session && repo->isMyUser(session->userPk)));
        view->profileImage()->setSource(info ? addStaticUrl(info->avatarUrl) : QString());
        const bool linkedIn = info && info->socialNetworkType == QLatin1String("LINKEDIN");
        view->linkedInLoader()->setVisible(linkedIn);
        const auto linkedInClient =
            facade()->retrieveProxyAs<LinkedInProxyI>(infra::InfraModelProxiesNames::LINKED_IN_PROXY);
        // Without a connected client the mark keeps the state the view gave it. Testing linkedIn
        // first also covers a null info, since it is true only when there is one.
        if (linkedInClient && linkedInClient->isConnected())
            view->firstLinkedIn()->setVisible(linkedIn && !info->socialNetworkId.isEmpty() &&
                                              linkedInClient->isFirst(info->socialNetworkId));
        // Comes after the texts and visibilities, because the size hint depends on them and place
        // works from the resulting size.
        view->resize(view->sizeHint());
    }
    initDone();
    // Put off to a later turn, as place reads the window's width and height and those should
    // already reflect the filled card.
    platform::runtime::scheduler().callLater(guarded([this] { place(); }));
}

void UserSmallCardViewMediator::setOnlineStatus()
{
    UserSmallCardView* view = cardView();
    const auto info = userInfo();
    if (!view || !info)
        return;
    const auto repo = facade()->retrieveProxyAs<common::networking::NetworkingVisitorRepositoryI>(
        infra::InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY);
    // Being online is refined to "On Location" when the repository finds the person at the
    // location. A status text other than the two tested here leaves the view's status alone.
    if (info->onlineStatus == QLatin1String("ONLINE")) {
        if (repo && payload() && repo->isVisitorOnLocationBySessionSuffix(payload()->sessionSuffix))
            view->setStatus(UserSmallCardView::Status::OnLocation,
                            caption(QStringLiteral("attendee.networking.icon.on.location"), QStringLiteral("On Location")));
        else
            view->setStatus(UserSmallCardView::Status::Online,
                            caption(QStringLiteral("networking.communication.online"), QStringLiteral("Online")));
    } else if (info->onlineStatus == QLatin1String("OFFLINE")) {
        view->setStatus(UserSmallCardView::Status::Offline,
                        caption(QStringLiteral("networking.communication.offline"), QStringLiteral("Offline")));
    }
}

void UserSmallCardViewMediator::place()
{
    infra::BaseTitleWindowI* window = titleWindow();
    if (!window || !payload())
        return;
    QWidget* w = window->widget();
    const QPointF anchor = payload()->point;
    // Centres the window on the anchor and lifts it by its height plus the gap. For an anchor at
    // (500, 400) and a window of 200 by 100, the corner goes to (400, 283) and the bottom edge to
    // 383. The position check has to follow the move to see the new place.
    w->move(int(anchor.x() - w->width() / 2.0), int(anchor.y() - w->height() - ANCHOR_GAP));
    checkWindowPosition(window);
}

void UserSmallCardViewMediator::setupCommon()
{
    infra::BaseTitleWindowI* window = titleWindow();
    if (!window || !cardView())
        return;
    auto* watch = new CardPointerWatch;
    // The card view owns the watch, which is deleted along with it.
    watch->setParent(cardView());
    watch->onLeave = guarded([this] { cardRolledOut(); });
    watch->onEnter = guarded([this] { cardRolledOver(); });
    watch->onTap = guarded([this] { cardClicked(); });
    // One watch filters both widgets, so a single tap can be reported twice when the card leaves
    // the release to its parent; cardClicked drops the second.
    window->widget()->installEventFilter(watch);
    cardView()->installEventFilter(watch);
    _watcher = watch;
}

void UserSmallCardViewMediator::cardRolledOut()
{
    // Leaving the card itself closes it at once, with no countdown.
    closePopupHandler();
}

void UserSmallCardViewMediator::cardRolledOver()
{
    // Reaching the card in time cancels the countdown; from then on leaving the card is what
    // closes it.
    if (_rollOutTimer)
        _rollOutTimer->stop();
}

void UserSmallCardViewMediator::cardClicked()
{
    // A tap on a card already closing must not open the profile again.
    if (_isClosedOnce)
        return;
    sendNotification(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                     std::make_shared<common::profile::ShowProfileViewNotificationPayload>(userSession(), nullptr,
                                                                                           qQNaN(), eventInfo()));
    closePopupHandler();
}

void UserSmallCardViewMediator::setupPrivileged()
{
    setupCommon();
    if (UserSmallCardView* view = cardView())
        view->chatBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), view,
                                          guarded([this](platform::ui::Event& event) {
                                              // Ends the click here, so that it does not travel on
                                              // to listeners further up.
                                              event.stopPropagation();
                                              auto body = std::make_shared<common::chat::ShowChatInviteUserWindowPayload>();
                                              // Session and name are read at the click, not at
                                              // setup, so the wiring does not depend on init
                                              // having found the person already.
                                              body->userSession = userSession();
                                              const auto info = userInfo();
                                              body->userName = info && info->displayName ? info->displayName->name
                                                                                         : QString();
                                              sendNotification(
                                                  common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW,
                                                  body);
                                          }));
}

void UserSmallCardViewMediator::setupUnprivileged()
{
    setupCommon();
    if (UserSmallCardView* view = cardView())
        view->chatBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), view,
                                          guarded([this](platform::ui::Event& event) {
                                              event.stopPropagation();
                                              // init shows the button by the same conditions for
                                              // everyone; without the privilege the click leads
                                              // here instead of to the invitation.
                                              notAuthorizedHandler();
                                          }));
}

} // namespace vx::attendee::networking
