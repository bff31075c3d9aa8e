/*
 * Runs a Yammer feed panel over a proxy it looks up by name, and a small popup editor that hands
 * its text back to the panel. Init fills the proxy and the view, then a sign-in or a pushed status
 * reaches the connection handler, which starts polling and shows the feed. View events and facade
 * notifications both end in changes of the view's state string, so that string decides what the
 * user sees. Posting splits by device: a phone edits inside the panel, while other devices open
 * the popup, whose answer comes back under a notification name ending in the panel's key. The
 * reply target is held in the panel from the reply click until the post or cancel, and must be
 * cleared on each way out.
 */
#include "attendee/yammer/view/mediators/YammerViewMediator.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/yammer/model/YammerConnectionStatus.h"
#include "attendee/yammer/model/interfaces/YammerProxyI.h"
#include "attendee/yammer/view/YammerStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/features/yammer/pub/YammerServiceInterface.h"
#include "proxy/flashproxy/features/yammer/pub/YammerServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QAbstractItemModel>
#include <QLayout>
#include <QPlainTextEdit>

namespace vx::attendee::yammer {

using C = YammerConstants;
using Names = YammerNotificationNames;
using flashproxy::yammer::YammerConnectionStatusFDTO;
using flashproxy::yammer::YammerServiceInterfaceConstants;
using webcast::KestrovaWebcastNotificationNames;

namespace {

// The params stand in the order of the {0}, {1} marks in the text, so reordering either one swaps
// the names shown.
QString caption(const QString& key, const QString& text, const QVariantList& params = {})
{
    return infra::CaptionDictionary::instance().translate(key, text, params);
}

// The one status that counts as signed in. The comparison is exact and case-sensitive, so a
// non-null status with other text is handled as a declined sign-in.
const QString CONNECTED = QStringLiteral("CONNECTED");

bool isPhone() { return platform::runtime::RunningDevice::isPhone(); }

} // namespace

// The view must not be null, since its component is read in the initialiser list, before the
// payload is tested. The timer callback captures this; the mediator owns the timer through a
// unique_ptr.
YammerViewMediator::YammerViewMediator(infra::EntityPK pk, YammerViewI* view, QWidget* container, bool isPopup,
                                       std::shared_ptr<CreateYammerPayload> payload)
    : BaseMediator(std::move(pk), NAME, view->component(), container, isPopup), _view(view),
      _thankyouTimer(platform::runtime::scheduler().createTimer([this] { onThankYouTimer(); }))
{
    // Copied before the base starts: it runs init at once on a view that exists.
    if (!payload)
        throw std::invalid_argument("YammerViewMediator needs the roll's payload");
    _network = payload->network;
    _feedId = payload->feedId;
    _feedName = payload->feedName;
    _clientId = payload->clieantId;
}

// Defaulted here and not in the header, where Timer is only forward-declared: destroying the
// unique_ptr needs the complete type.
YammerViewMediator::~YammerViewMediator() = default;

std::shared_ptr<YammerViewMediator> YammerViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                               bool isPopup,
                                                               const std::shared_ptr<CreateYammerPayload>& payload)
{
    // The cast gives both branches of the conditional one common type; two different view pointers
    // would not compile.
    YammerPanel* view = isPhone() ? static_cast<YammerPanel*>(new YammerPhoneView) : new YammerAlternativeView;
    // A view for a popup is neither parented nor shown here; one placed straight into a container
    // needs both.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, payload);
}

std::shared_ptr<YammerViewMediator>
YammerViewMediator::createUsingComponent(const infra::EntityPK& pk, YammerViewI* view, QWidget* container,
                                         bool isPopup, const std::shared_ptr<CreateYammerPayload>& payload)
{
    return registered(construct<YammerViewMediator>(pk, view, container, isPopup, payload));
}

// Looked up anew on each call and possibly null, so callers keep the result in a local and test it
// before use.
std::shared_ptr<YammerProxyI> YammerViewMediator::proxy() const
{
    return facade()->retrieveProxyAs<YammerProxyI>(infra::InfraModelProxiesNames::YAMMER_PROXY);
}

const platform::mvc::NotificationTable<YammerViewMediator>& YammerViewMediator::notifications()
{
    using Self = YammerViewMediator;
    // Built once and shared by all panels, which is why the handlers take the panel as an argument
    // and capture nothing. A handler capturing this would tie the table to the first panel that
    // asked for it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(YammerServiceInterfaceConstants::YammerConnectionStatusChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    tellPushedConnectionStatus(self, message);
                })
            .on(Names::YAMMER_TOKEN,
                [](Self& self, const std::shared_ptr<flashproxy::yammer::YammerConnectionStatusFDTO>& status) {
                    tellTokenConnectionStatus(self, status);
                    self.hidden();
                })
            .on({Names::YAMMER_HIDDEN, KestrovaWebcastNotificationNames::FULLSCREEN}, &Self::hidden)
            .on({Names::POSTS_UPDATED, Names::NO_POSTS_FOR_USER},
                [](Self& self) {
                    self._view->loadingFlower()->hide();
                    self._view->errorIndicator()->hide();
                    const auto p = self.proxy();
                    // The empty-feed hint needs a proxy and a list of length 0. With no proxy the
                    // hint stays hidden, as nothing is known about the feed.
                    self._view->noYammers()->setVisible(p && p->yammersArray()->length() == 0);
                })
            .on(Names::YAMMER_CONNECTION_PROBLEM,
                [](Self& self) {
                    self._view->setYammerState(C::LOGIN_ERROR_STATE);
                    self._view->loadingFlower()->hide();
                    self._view->noYammers()->hide();
                    self._view->errorIndicator()->show();
                })
            .on(Names::YAMMER_WRONG_NETWORK,
                [](Self& self, const QString& screenName) {
                    self._view->setYammerState(C::WRONG_NETWORK_ERROR_STATE);
                    self._view->loadingFlower()->hide();
                    self._view->noYammers()->hide();
                    self.setScreenName(screenName);
                    self._view->errorIndicator()->show();
                })
            // The mobile composer answers the one panel it was opened from.
            .onNameOf(
                [](const Self& self) { return Names::YAMMER_MESSAGE_FROM_POPUP_MOBILE.name() + self.pk().toString(); },
                // None: the popup closed without sending.
                [](Self& self, const std::optional<QString>& text) { self.postYammerFromMobilePopup(text); });
    return table;
}

QStringList YammerViewMediator::listNotificationInterests() const
{
    // The names come from the same table that dispatches them, so adding a handler there also
    // subscribes to it.
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void YammerViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void YammerViewMediator::init(platform::ui::Event*)
{
    const auto p = proxy();
    if (QWidget* wrapper = isPopup() ? _view->wrapperGroup() : nullptr; wrapper && wrapper->layout()) {
        const auto& st = YammerStyle::standard();
        // Qt takes the margins as left, top, right, bottom: the layout keeps its own top value,
        // while right and bottom share popupEnd.
        wrapper->layout()->setContentsMargins(st.popupSide, wrapper->layout()->contentsMargins().top(), st.popupEnd,
                                              st.popupEnd);
    }
    // The feed settings go in before the login step below, because that step can reset the proxy
    // and start polling at once.
    if (p) {
        _view->setDataProvider(p->yammersArray());
        p->setNetwork(_network);
        p->setFeedId(_feedId);
        p->setClientId(_clientId);
    }
    _view->webcastYammerTitle()->setText(_feedName);
    // The names are escaped because this text carries bold tags; a feed name containing a
    // less-than sign would otherwise be read as markup. The wrong-network text below has line
    // breaks and no tags, so its name goes in as it is.
    _view->setSignInText(caption(QStringLiteral("attendee.yammer.login.explanation"),
                                 QStringLiteral("To view posts for the <b>{0}</b> feed from the <b>{1}</b> network sign into Yammer:"),
                                 {_feedName.toHtmlEscaped(), _network.toHtmlEscaped()}));
    _view->setWrongNetworkText(caption(
        QStringLiteral("lecture.yammer.wrong.network"),
        QStringLiteral("Your login details do not match this Yammer network: {0}\n\nPlease visit the Yammer website and log "
                       "out from Yammer.\nLog into Yammer on this page again, using the correct login details for this "
                       "Yammer network."),
        {_network}));
    // When the proxy is already signed in, the panel goes straight to the feed without waiting for
    // a click.
    if (p && p->isLoggedIn())
        onLoginClick();
    initDone();
}

void YammerViewMediator::setupCommon()
{
    // The privileged and the unprivileged setup both lead here. Without this flag a second run
    // would register the listeners again, and one Post click would send the text twice.
    if (_listening)
        return;
    _listening = true;
    platform::ui::Component* view = _view->component();
    const auto on = [this, view](const QString& type, std::function<void(platform::ui::Event&)> call) {
        view->addEventListener(type, view, guarded(std::move(call)));
    };
    on(C::POST, [this](platform::ui::Event&) { onPostClick(); });
    on(C::CANCEL, [this](platform::ui::Event&) { onCancelClick(); });
    on(C::LOGIN, [this](platform::ui::Event&) { onLoginClick(); });
    on(C::RELOGIN, [this](platform::ui::Event&) {
        // Logging out first drops the stored connection. Otherwise onLoginClick would find it
        // still CONNECTED and return without opening a login.
        onLogOut();
        onLoginClick();
    });
    on(C::OPEN_TEXT_INPUT, [this](platform::ui::Event&) { onOpenTextInputClick(); });
    on(C::LOGOUT, [this](platform::ui::Event&) { onLogOut(); });
    if (isPopup())
        on(C::CLOSE_VIEW, [this](platform::ui::Event&) { closePopupHandler(); });
    if (isPhone())
        on(YammerPostTextChnageEvent::YAMMER_POST_TEXT_CHNAGE, [this](platform::ui::Event& e) {
            const int length = e.dataAs<int>();
            // Post is offered once there is text: length 0 shows the disabled button, length 1 the
            // enabled one.
            setTopBar(length == 0 ? _view->postDisabledYammerAndCancelButtons()
                                  : _view->postEnabledYammerAndCancelButtons());
        });
    platform::ui::WidgetList* list = _view->list();
    list->addEventListener(YammerItemRenderer::REPLY, list, guarded([this](platform::ui::Event& e) {
                               const auto message = e.dataAs<YammerMessagePtr>();
                               // The target is stored before the editor opens and is read later by
                               // post(). The plain open button sets none, so a leftover id would
                               // turn the next new message into a reply.
                               if (message)
                                   _replyToId = message->id;
                               onOpenTextInputClick();
                           }));
    list->addEventListener(YammerItemRenderer::ATTACHMENT, list, guarded([](platform::ui::Event& e) {
                               const auto message = e.dataAs<YammerMessagePtr>();
                               // A message without a web address is ignored, so no empty window is
                               // opened.
                               if (message && !message->web_url.isEmpty())
                                   infra::NavigateToURL::call(message->web_url, QStringLiteral("_blank"));
                           }));
}

void YammerViewMediator::onLoginClick()
{
    _view->errorIndicator()->hide();
    exitFromFullScreenIfNeeded();
    // This panel already has a live connection, so only the view is put right; resetting the proxy
    // here would reload the feed for nothing.
    if (_yammerConnection && _yammerConnection->status == CONNECTED) {
        _view->loadingFlower()->hide();
        _view->setYammerState(C::LOGGED_IN_STATE);
        return;
    }
    _view->loadingFlower()->show();
    const auto p = proxy();
    if (!p)
        return;
    if (p->isLoggedIn()) {
        // A sign-in the proxy already holds is replayed through the handler for pushed statuses,
        // so both routes start polling and set the view alike. The message is null because no push
        // took place.
        handleYammerConnectionStatusChangedMessage(nullptr, p->lastYammerConnectionStatus());
    } else {
        _isLoginClicked = true;
        p->openLogin(true);
    }
}

void YammerViewMediator::handleYammerConnectionStatusChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<YammerConnectionStatusFDTO>& status)
{
    _yammerConnection = status;
    // A sign-in declined leaves no token to read the feed with: nothing is
    // asked for, and the panel stops loading and offers the sign-in again.
    if (status && status->status != CONNECTED) {
        _view->loadingFlower()->hide();
        return;
    }
    // Reached with a CONNECTED status or with none at all. A null status still refreshes the proxy
    // and starts polling, but leaves the view's state and screen name alone.
    if (const auto p = proxy()) {
        p->resetAndUpdate();
        p->startPolling();
    }
    if (status) {
        setScreenName(status->accessToken ? status->accessToken->screenName : QString());
        _view->setYammerState(C::LOGGED_IN_STATE);
        _view->setTextInputText(QString());
        if (isPhone())
            setTopBar(_view->openPostYammerViewButtons());
    }
}

// An empty name blanks the whole label, so the prefix never stands alone. With the default
// caption, the name Sam gives "Logged in as Sam".
void YammerViewMediator::setScreenName(const QString& name)
{
    _view->setScreenName(name.isEmpty() ? QString()
                                        : caption(QStringLiteral("lecture.yammer.logged.in.as"), QStringLiteral("Logged in as ")) + name);
}

// An absent value leaves the window's buttons as they are, whereas an empty list replaces them
// with none. A panel without a title window is skipped.
void YammerViewMediator::setTopBar(const std::optional<QList<infra::TitleWindowButtonObject>>& buttons)
{
    if (!buttons)
        return;
    if (infra::BaseTitleWindowI* window = titleWindow())
        window->setButtons(*buttons);
}

void YammerViewMediator::exitFromFullScreenIfNeeded()
{
    QWidget* top = _view->component()->window();
    if (top && top->isFullScreen()) {
        top->showNormal();
        // The panel itself listens for this notification and answers with hidden(), which closes
        // an open editor. Callers therefore leave full screen before they set a new view state.
        sendNotification(KestrovaWebcastNotificationNames::FULLSCREEN, false);
    }
}

void YammerViewMediator::onLogOut()
{
    _yammerConnection.reset();
    _view->setYammerState(C::PRE_LOGIN_STATE);
    _view->errorIndicator()->hide();
    // A thank-you timer left running would fire after the logout and put the signed-out panel back
    // into the logged-in state.
    _thankyouTimer->stop();
    if (const auto p = proxy())
        p->logout();
    _isLoginClicked = false;
}

void YammerViewMediator::onOpenTextInputClick()
{
    exitFromFullScreenIfNeeded();
    if (!isPhone()) {
        // The payload carries this panel's key, which the popup needs to address its answer.
        // Outside the logged-in state nothing opens.
        if (_view->yammerState() == C::LOGGED_IN_STATE)
            sendNotification(Names::OPEN_YAMMER_POPUP_FOR_MOBILE, std::make_shared<MobileYammerPayload>(pk().toString()));
        return;
    }
    _view->setYammerState(C::LOGGED_IN_AND_OPEN_STATE);
    setTopBar(_view->postDisabledYammerAndCancelButtons());
    _view->setTextInputFocus();
}

// True means that the post was handed to the service, not that the server took it; the outcome
// arrives in postYammerHandleReturn.
bool YammerViewMediator::post(const QString& text)
{
    const auto p = proxy();
    const auto status = p ? p->lastYammerConnectionStatus() : nullptr;
    const auto service = facade()->retrieveProxyAs<flashproxy::yammer::YammerServiceInterface>(
        infra::InfraModelProxiesNames::YAMMER_SERVICE_PROXY);
    // Signed out: there is no token to send; the panel asks for a sign-in.
    if (!p || !p->isLoggedIn() || !status || !status->accessToken || status->accessToken->token.isEmpty() || !service) {
        _view->setYammerState(C::PRE_LOGIN_STATE);
        if (isPhone())
            setTopBar(QList<infra::TitleWindowButtonObject>{});
        return false;
    }
    service->postYammer(infra::handlerOf<flashproxy::yammer::PostYammerHandlerInterface>(this),
                        status->accessToken->token, text, _replyToId);
    return true;
}

void YammerViewMediator::onPostClick()
{
    if (!isPhone())
        return;
    const QString text = _view->textInputText();
    // A blank text is not sent.
    if (text.trimmed().isEmpty()) {
        // Three spaces trim to nothing and end up here. The cancel event then runs onCancelClick,
        // which restores the phone's top bar.
        _replyToId.clear();
        _view->setYammerState(C::LOGGED_IN_STATE);
        _view->component()->dispatchEvent(C::CANCEL);
        return;
    }
    if (!post(text))
        return;
    _replyToId.clear();
    // The text stays in the box until the server took it; Post waits for
    // the answer (an edit offers it again).
    setTopBar(_view->postDisabledYammerAndCancelButtons());
}

void YammerViewMediator::onCancelClick()
{
    _replyToId.clear();
    if (isPhone())
        setTopBar(_view->openPostYammerViewButtons());
}

void YammerViewMediator::postYammerFromMobilePopup(const std::optional<QString>& text)
{
    // A blank text is not sent; the reply target ends with the popup,
    // sent or closed.
    if (text && !text->trimmed().isEmpty())
        post(*text);
    _replyToId.clear();
}

// An empty result means that the post was not taken; a non-empty one means success. The input is
// enabled again in both cases.
void YammerViewMediator::postYammerHandleReturn(const QString& result)
{
    _view->setIsTextInputEnabled(true);
    if (result.isEmpty()) {
        // Nothing to thank for and nothing to refresh. On a phone the text
        // is still in the box, to be sent again; on a tablet the popup is
        // gone, and opening it again by itself would invite a double post.
        if (isPhone())
            setTopBar(_view->postEnabledYammerAndCancelButtons());
        return;
    }
    _view->setTextInputText(QString());
    // Set after the box is cleared, since a text change of length 0 would put up the editor's bar
    // with Post disabled.
    if (isPhone())
        setTopBar(_view->openPostYammerViewButtons());
    startThankYou();
    if (const auto p = proxy())
        p->updateData();
}

void YammerViewMediator::startThankYou()
{
    _view->setYammerState(C::THANK_YOU_STATE);
    // A running timer is not restarted. If a second post succeeds 1500 ms after the first, its
    // thank-you lasts the remaining 500 ms of the 2000.
    if (!_thankyouTimer->isActive())
        _thankyouTimer->start(THANK_YOU_MS, false);
}

void YammerViewMediator::onThankYouTimer()
{
    // Stopping makes the timer inactive, which startThankYou requires before it will start it
    // again.
    _thankyouTimer->stop();
    _view->setYammerState(C::LOGGED_IN_STATE);
}

// Folds the two passing states, open editor and thank-you, back to the plain feed. Sign-in and
// error states stay, since hiding the panel does not settle them.
void YammerViewMediator::hidden()
{
    const QString state = _view->yammerState();
    if (state == C::LOGGED_IN_AND_OPEN_STATE || state == C::THANK_YOU_STATE)
        _view->setYammerState(C::LOGGED_IN_STATE);
}

void YammerViewMediator::onRemove()
{
    // Ends the polling begun by the connection handler, which would otherwise go on after the
    // panel is gone.
    if (const auto p = proxy())
        p->stopPolling();
    BaseMediator::onRemove();
}

// ---------------------------------------------------------------- the post popup

YammerTextAreaForMobileMediator::YammerTextAreaForMobileMediator(infra::EntityPK pk, YammerTextAreaForMobile* view,
                                                                 QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

std::shared_ptr<YammerTextAreaForMobileMediator> YammerTextAreaForMobileMediator::create(const infra::EntityPK& pk,
                                                                                         QWidget* container,
                                                                                         bool isPopup, const QString& text)
{
    auto* view = new YammerTextAreaForMobile;
    // A text that the server did not take comes back to be sent again.
    if (!text.isEmpty())
        view->chatInput()->setPlainText(text);
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return registered(construct<YammerTextAreaForMobileMediator>(pk, view, container, isPopup));
}

void YammerTextAreaForMobileMediator::onRemove()
{
    // Closed without sending: the panel lets go of its reply target.
    // Past the base's test: the facade no longer holds this mediator.
    if (!_sent)
        platform::mvc::Notifier::sendNotification(
            YammerNotificationNames::YAMMER_MESSAGE_FROM_POPUP_MOBILE.name() + pk().toString(), std::optional<QString>());
    BaseMediator::onRemove();
}

// The constructor accepts only this view type, so the cast names the type again for callers that
// need its widgets.
YammerTextAreaForMobile* YammerTextAreaForMobileMediator::textArea() const
{
    return qobject_cast<YammerTextAreaForMobile*>(view());
}

void YammerTextAreaForMobileMediator::init(platform::ui::Event*) { initDone(); }

void YammerTextAreaForMobileMediator::setupUnprivileged()
{
    YammerTextAreaForMobile* view = textArea();
    view->sendBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), view,
                                      guarded([this](platform::ui::Event&) { sentBtnClickHandler(); }));
}

void YammerTextAreaForMobileMediator::sentBtnClickHandler()
{
    const QString text = textArea()->chatInput()->toPlainText();
    // Set before the popup closes: onRemove reads it, and would otherwise follow the text with a
    // second, empty answer. Blank text also counts as sent here; the panel drops it and clears its
    // reply target.
    _sent = true;
    sendNotification(YammerNotificationNames::YAMMER_MESSAGE_FROM_POPUP_MOBILE.name() + pk().toString(),
                     std::optional<QString>(text));
    closePopupHandler();
}

} // namespace vx::attendee::yammer
